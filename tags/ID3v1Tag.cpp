#include "tags/ID3Tags.h"
