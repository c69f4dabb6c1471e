#pragma once
// Shows a choice on the workshop's piece, as the picker's row describes.

#include "kit/PickerHost.h"
#include "kit/pickers/PickerRow.h"

void showPickerPreview(const PickerPreviewSpec& spec, PickerHost& host, int tag);
