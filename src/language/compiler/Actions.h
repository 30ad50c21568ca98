#pragma once

#include <optional>
#include <string_view>

#include "language/Orders.h"
#include "language/compiler/Instruction.h"

namespace BlocksGrammarTranslator {

/// The instruction for the name of an action, a direction or an object.
std::optional<Instruction> returnMethodCall(std::string_view word);

/// The order that an instruction yields as it stands; nothing for those that steer the program.
std::optional<Orders> getOrder(Instruction instruction);

/// The name that a program calls an order by, which is also the word of the block that gives it; nothing for an
/// order that no name calls, such as a move, whose block's word takes a number.
std::optional<std::string_view> getWord(Orders order);

}  // namespace BlocksGrammarTranslator
