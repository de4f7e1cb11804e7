#include "tests/support/census.h"
