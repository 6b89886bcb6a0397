#include "renamer/RenameRun.h"
