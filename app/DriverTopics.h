#pragma once

// Adds the game's facts to the automation driver: `print state`, `print sounds`, `print settings`.
void registerGameDriverTopics();
