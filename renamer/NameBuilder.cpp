#include "renamer/NameBuilder.h"
