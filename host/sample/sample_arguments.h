// Arguments under which every report finds rows in the made-up census: the last year, its first district and
// block, all five categories or managements.
#pragma once

#include <string>
#include <vector>

#include "platform/report/model.h"

namespace palko {

// As the user writes them (TYear=2010-11); an argument without a value in the census is left out, and so
// null.
std::vector<std::string> sample_argument_words(const report::Definition& definition);

}  // namespace palko
