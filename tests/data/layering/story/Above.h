#pragma once
// A story header the planted kit file reaches up to.
