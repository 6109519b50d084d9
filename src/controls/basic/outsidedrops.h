#pragma once

/// Makes every control of the application answer a drop from another program as a copy, or as a link where
/// the source offers no copy, and refuse one that offers only a move. Told that its data was moved, such a
/// source deletes it: a file manager deletes the file. A drag within the program keeps the action that its
/// target gives. Call it once the application exists.
void answerOutsideDropsWithoutMoves();
