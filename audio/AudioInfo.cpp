#include "audio/AudioInfo.h"
