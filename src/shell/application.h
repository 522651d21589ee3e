#pragma once

namespace brevix {

// Application-wide settings every run shares, the tests' included: the
// style, the fonts' stand-ins and the default font. Call once the
// QApplication exists.
void PrepareApplication();

}  // namespace brevix
