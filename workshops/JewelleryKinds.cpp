/*
 * Ties each order number to its scene, layouts and view factory in one constant table, which
 * callers walk whole or search by number. Saving needs no row: it works through the base class
 * that the workshop views share.
 */
#include "workshops/JewelleryKinds.h"

#include "workshops/WorkshopView.h"
#include "workshops/erhuan/ErHuanView.h"
#include "workshops/jiezhi/JieZhiView.h"
#include "workshops/shouzhuo/ShouZhuoView.h"
#include "workshops/xianglian/XiangLianView.h"
#include "workshops/xiongzhen/XiongZhenView.h"

using namespace eng;

namespace {

template <typename View>
RefPtr<Node> make() {
    // Returning the base node type gives every instantiation the one signature that the table's
    // createView pointer takes.
    return RefPtr<Node>(BaseView::createView<View>());
}

// In the order of the rotation.
// clang-format off
const JewelleryKind kKinds[] = {
    // guanKa, scene,     placeholder,  background,         work area,       piece,       view
    {1, SCENE_XIANGLIAN, "xianglian", "ygt_csb/1_bj.csb", "ygt_csb/1.csb", "xianglian", make<XiangLianView>},
    {2, SCENE_ERHUAN,    "erhuan",    "ygt_csb/2_bj.csb", "ygt_csb/2.csb", "erhuan",    make<ErHuanView>},
    {3, SCENE_SHOUZHUO,  "shouzhuo",  "ygt_csb/3_bj.csb", "ygt_csb/3.csb", "tai",       make<ShouZhuoView>},
    {4, SCENE_JIEZHI,    "jiezhi",    "ygt_csb/4_bj.csb", "ygt_csb/4.csb", "jiezhi",    make<JieZhiView>},
    {5, SCENE_XIONGZHEN, "xiongzhen", "ygt_csb/5_bj.csb", "ygt_csb/5.csb", "dizuo/*",   make<XiongZhenView>},
};
// clang-format on

}  // namespace

void saveWorkshopPiece(Node* view) {
    if (auto* shop = dynamic_cast<WorkshopView*>(view)) {
        // The piece goes back before it is saved, so the save finds it in its place. A null view,
        // or one that is no workshop, is left alone.
        shop->bringPieceBack();
        shop->savePiece();
    }
}

std::span<const JewelleryKind> jewelleryKinds() { return kKinds; }

const JewelleryKind* jewelleryKind(int guanKa) {
    for (const JewelleryKind& kind : kKinds)
        if (kind.guanKa == guanKa) return &kind;
    // For example 5 finds the brooch's row, while 0 and 6 end here.
    return nullptr;
}
