/*
 * Compiles a pattern with RE2 and tells whether it occurs anywhere in a text; copies of a Pattern
 * share one compiled expression.
 */
#include <re2/re2.h>

#include "runtime/core/printable.h"
#include "runtime/script/command.h"

namespace rt::script {

std::optional<Pattern> Pattern::compile(std::string_view source, std::string& error) {
  RE2::Options options;
  options.set_log_errors(false);
  options.set_never_capture(true);  // only whether it matches counts
  auto re = std::make_shared<const RE2>(re2::StringPiece(source.data(), source.size()), options);
  // RE2 reports a bad pattern through ok() and does not throw.
  if (!re->ok()) {
    error = printable(re->error());
    return std::nullopt;
  }
  Pattern p;
  p.source_ = std::string(source);
  p.re_ = std::move(re);
  return p;
}

bool Pattern::search(std::string_view text) const {
  // A Pattern that did not come from compile has no expression and matches nothing.
  return re_ && RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *re_);
}

}  // namespace rt::script
