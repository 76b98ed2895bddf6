// The PRZM parameters of one substance record of wpic/chmdat.dat: the
// parent (chemical 1) and up to two metabolites (chemicals 2 and 3).
// Arrays are indexed from 0 for chemical 1.
#pragma once

#include <domain/trootobject.h>

#include <QByteArray>
#include <QString>

#include <array>

class TPRZM_Substance : public TRootObject
{
public:
    static constexpr int cRecordSize = 760;
    static constexpr int cNameLength = 20;

    using TInts = std::array<int, 3>;
    using TReals = std::array<double, 3>;

    /// The 760-character file record. Throws EPlovaError when a number does
    /// not fit its field: a shifted record would be misread by PRZM.
    QByteArray AsRecord() const;
    /// The three chemical names, each right-aligned in 20 columns, joined by " - ".
    QString AsString() const; // NOLINT(bugprone-virtual-near-miss): the record's names, not asString

    QString subcode;
    std::array<QString, 3> pstname;
    int icheck1 = 0;
    int icheck2 = 0;
    int icheck3 = 0;
    int icheck5 = 0;
    int icheck6 = 0;
    int icombo3 = 0;
    int iqfac = 0;
    int iqfac_ = 0;
    TInts kdtyp{};
    TInts apptyp{};
    TInts apprel{};
    TInts dknum{};
    TInts napp{};
    TReals kdsp{};
    TReals frndcf{};
    TReals drate1a{};
    TReals drate1c{};
    TReals drate2a{};
    TReals fextrc{};
    TReals pldkrt{};
    TReals q10fac{};
    TReals qbase{};
    double prtrn12 = 0;
    double prtrn13 = 0;
    double prtrn23 = 0;
    double dtr121a = 0;
    double dtr121b = 0;
    double dtr121c = 0;
    double dtr122a = 0;
    double dtr131a = 0;
    double dtr131b = 0;
    double dtr131c = 0;
    double dtr132a = 0;
    double dtr231a = 0;
    double dtr231b = 0;
    double dtr231c = 0;
    double dtr232a = 0;
    TReals mseff{};
    TReals mslab{};
    TReals solub{};
    TReals mwght{};
    TReals uptkf{};
    TReals vp{};
    int iset1 = 0;
    int iset2 = 0;
    int iset3 = 0;
    std::array<std::array<int, 5>, 3> kddays{};
    std::array<std::array<double, 5>, 3> kdfac{};
    TReals enpy{};
    TReals dair{};
};
