// Keeps the equation field in the system's notation: "*" becomes "·" and ","
// becomes ".", whether typed or pasted.
#pragma once

#include <QValidator>

namespace jelk {

class NotationValidator : public QValidator {
 public:
  using QValidator::QValidator;

  // Replaces in place and accepts everything else: which characters are
  // allowed is for the solve's checks to say, with their own messages.
  State validate(QString& input, int& position) const override;
};

}  // namespace jelk
