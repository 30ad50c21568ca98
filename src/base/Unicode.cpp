/*
 * Takes whole code points, so letters beyond 16 bits count too.
 */
#include "base/Unicode.h"

#include <QChar>

bool IsLetterOrDigit(char32_t character) {
    return QChar::isLetter(character) || QChar::isDigit(character);
}
