/*
 * Builds the name that a rule gives to a member's variant and throws unless the written name is
 * exactly that.
 */
#include "reportkit/packer/naming.h"

#include "platform/report/model.h"

namespace palko::reportkit {

const std::string& named_as(const NameRule& rule, const std::string& member, const std::string& variant) {
  std::string expected = member;
  if (!rule.member_prefix.empty()) {
    if (!expected.starts_with(rule.member_prefix)) {
      throw report::Error(member + ": a member with a " + std::string(rule.kind) + " must be named with \"" +
                          std::string(rule.member_prefix) + "\" first");
    }
    // For `kCatalogueFormName`, "dw_rep_x" becomes "dw_srep_x".
    expected.replace(0, rule.member_prefix.size(), rule.prefix);
  }
  expected += rule.suffix;
  if (variant != expected) {
    throw report::Error(member + ": its " + std::string(rule.kind) + " is named " + variant +
                        ", but must be " + expected);
  }
  // This refers to the caller's `variant`, so it's valid only as long as that string.
  return variant;
}

}  // namespace palko::reportkit
