// Families of column names, written once as a pattern.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palko {

using Names = std::vector<std::string>;

// Spells out the blank-separated patterns. Braces hold alternatives and ranges, and the last brace varies
// fastest: "C{1..2}_{B,G} Cls{1,2,}" gives C1_B C1_G C2_B C2_G Cls1 Cls2 Cls.
Names expand(std::string_view patterns);

// Puts each name in the place of every "$" of `form` and joins the results:
// listed(expand("Tch_{M,F}"), "Nvl( $, 0 )", " + ") gives "Nvl( Tch_M, 0 ) + Nvl( Tch_F, 0 )".
std::string listed(const Names& names, std::string_view form = "$", std::string_view separator = ", ");

}  // namespace palko
