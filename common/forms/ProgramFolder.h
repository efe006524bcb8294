#pragma once
// The program folder lives with the data layer, which opens the working
// database from it.
#include "common/data/ProgramFolder.h"
