#pragma once
// The automation driver's `open-confirmation`: puts the confirmation popup over
// whatever scene is showing, as a workshop does at the end of its last step,
// so scripts can reach the popup, the photo and packaging from any scene.

void registerConfirmDriverCommands();
