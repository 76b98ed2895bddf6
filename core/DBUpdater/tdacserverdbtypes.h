// The kinds of database server a TDACDatabase can talk to.
#pragma once

// The order is fixed: the kinds are numbered from 0 in this order.
enum class TDACServerDBTypes {
    dtUnknown,
    dtInterBase,
    dtFirebirdEmbedded,
    dtOracle,
    dtOpenODBCMSAccess,
    dtOpenODBCPostgreSQL,
    dtdbxPostgreSQL,
};
