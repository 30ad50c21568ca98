#pragma once

/// Of any script.
bool IsLetterOrDigit(char32_t character);
