/*
 * Ends a workshop by sparkling over the piece, recording it as on show and handing it to the
 * opener.
 */
#include "workshops/steps/Finish.h"

#include "engine/base/Log.h"
#include "kit/ParManager.h"
#include "workshops/WorkshopView.h"

namespace {
// Shared by every `Finish`; while null, entering only logs.
ConfirmationOpener g_opener = nullptr;
}  // namespace

void setConfirmationOpener(ConfirmationOpener opener) { g_opener = opener; }

void Finish::enter(WorkshopView& shop) const {
    eng::Node* finished = shop.part(piece);
    if (particle) ParManager::getInstance()->addParticle(particle, finished);
    shop.setPieceOnShow(finished);
    if (g_opener)
        g_opener(finished);
    else
        eng::log("%s: finished, but there is no confirmation to open", shop.typeName());
}
