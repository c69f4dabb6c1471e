#pragma once
// Plugs the upper subsystems into the seams of the lower ones: the host's
// device language into the language tables, the screens' layers into the
// banner, the kit's effects into the frame, the confirmation into the
// workshops, the policy window into the host and its button into the title,
// and the calls each scene makes. Run once at launch (and by the tests'
// fixture), before the first scene.
void wireSubsystems();
