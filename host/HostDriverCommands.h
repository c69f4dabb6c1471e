#pragma once
// The automation driver's `host ...` commands and `print host` (docs/host.md).

void registerHostDriverCommands();
