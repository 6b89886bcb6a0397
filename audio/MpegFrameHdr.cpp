#include "audio/MpegFrameHdr.h"
