#pragma once
// Shows a choice on the workshop's piece, as the picker's row describes.

#include "kit/PickerHost.h"
#include "kit/pickers/PickerRow.h"

void showPickerPreview(const PickerPreviewPlan& plan, PickerHost& host, int tag);
