#pragma once

// Adds the game's facts to the automation driver: `print state` and `print settings`.
void registerGameDriverTopics();
