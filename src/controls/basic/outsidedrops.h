#pragma once

/// Makes every control of the application answer a drop from another program as a copy, and refuse one that
/// offers no copy. Told that its data was moved, such a source deletes it: a file manager deletes the file.
/// A drag within the program keeps the action that its target gives. Call it once the application exists.
void answerOutsideDropsAsCopies();
