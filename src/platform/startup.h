#pragma once

#include <memory>

class QApplication;

/// The first step of the program. From here on a write to standard error whose reader has gone fails quietly
/// instead of ending the program. Then the application is made; if Qt finds no display that it can use, the
/// program ends with status 1 and one line that says what is missing, where Qt would abort.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);
