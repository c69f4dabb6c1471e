#pragma once
// `print album` (how many pieces, and each one's kind, customer and choices,
// newest first) and `album open|page N|piece N|close`.

void registerAlbumDriverCommands();
