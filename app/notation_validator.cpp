#include "app/notation_validator.h"

namespace jelk {

QValidator::State NotationValidator::validate(QString& input, int& /*position*/) const {
  // One character for one, so the caret stays where it was.
  input.replace(u'*', u'\u00B7');
  input.replace(u',', u'.');
  return Acceptable;
}

}  // namespace jelk
