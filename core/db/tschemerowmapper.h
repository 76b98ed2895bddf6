// Application schemes from the rows of the store's scheme statements: a
// scheme's applications with their CAM type, by scheme and application
// number.
#pragma once

#include <db/tdataset.h>

#include <map>
#include <memory>

class TApplicationScheme;

class TSchemeRowMapper
{
public:
    /// The rows of several schemes, each scheme's rows together.
    explicit TSchemeRowMapper(TDataSet rows);

    /// A new scheme with that ID and its applications; null when the rows
    /// hold none. Each call makes another copy.
    std::unique_ptr<TApplicationScheme> Scheme(int schemeID);

    /// The scheme of the cursor's row, with the applications of the rows of
    /// its ID from there on; the cursor ends after them. Null past the end.
    static std::unique_ptr<TApplicationScheme> Read(TDataSet &rows);

private:
    TDataSet FRows;
    /// Where each scheme's rows start.
    std::map<int, int> FStarts;
};
