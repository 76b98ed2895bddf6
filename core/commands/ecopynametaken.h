// A project copy refused because its name is taken. The user sees the
// cause in an error box with Cancel, then the refusal ("Failed to make a
// copy of the project.") in the error box.
#pragma once

#include <util/eplovaerror.h>

class ECopyNameTaken : public EPlovaError
{
public:
    ECopyNameTaken(const QString &cause, const QString &message)
        : EPlovaError(message)
        , FCause(cause)
    {}

    /// "New project name is not unique."
    const QString &Cause() const { return FCause; }

private:
    QString FCause;
};
