#pragma once

/// What the buttons of the letter toolbar show: the initial letters, and one sign for all others. The build
/// paints their pictures from this.
inline constexpr char16_t initialLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ#";
