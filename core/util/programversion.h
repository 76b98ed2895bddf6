// The program's version text, as the versions window and the report show it.
#pragma once

#include <QString>

/// With its trailing blank, which the report relies on.
inline const QString cProgramVersion = QStringLiteral("v. 5 (internal version 5.1.0, 02 April 2015) ");
