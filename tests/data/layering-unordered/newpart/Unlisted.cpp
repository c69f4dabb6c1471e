// A folder of sources the folder order does not name: the layering check says so.
#include "kit/Own.h"
