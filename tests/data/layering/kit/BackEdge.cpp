// A kit file with an include that runs back up: the layering check must name it.
#include "kit/Own.h"
#include "story/Above.h"
