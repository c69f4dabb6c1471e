#pragma once
// A data folder as a returning player leaves it: her settings and an album of
// `count` small pieces, kinds and customers 1, 2, 3, ... oldest first. With
// `language` 0 the settings are left alone: a first launch, consent to come.

#include <filesystem>

void makeAlbumData(const std::filesystem::path& data, int count, int language);
