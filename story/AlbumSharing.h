#pragma once
// A kept piece leaves the game the way the photo does: behind the grown-ups'
// gate, its picture written where the host says, then the host saves it to the
// pictures (desktop: the Pictures folder with its notice; browser: a download)
// or sends it.

enum class AlbumShare { Save, Send };

void shareAlbumPiece(int id, AlbumShare how);
