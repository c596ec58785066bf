#include "database/database_place.h"

#include "ado/recordset.h"
#include "base/error.h"
#include "print_qt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zkp::app {

TEST(DatabasePlace, APathAndSqliteAreFiles) {
    for (const QString& named : {u"demo.db"_s, u"/srv/a b/demo.db"_s, u"demo"_s, u""_s}) {
        EXPECT_FALSE(DatabasePlace(named).isServer()) << qPrintable(named);
        EXPECT_EQ(DatabasePlace(named).file(), named);
    }
    const DatabasePlace place(u"SQLite:/srv/demo.db"_s);
    EXPECT_FALSE(place.isServer());
    EXPECT_EQ(place.file(), u"/srv/demo.db"_s);
    EXPECT_EQ(place.name(), u"demo.db"_s);
}

TEST(DatabasePlace, APathMayHoldAnEqualsSign) {
    EXPECT_FALSE(DatabasePlace(u"/srv/year=2026/demo.db"_s).isServer());
    EXPECT_FALSE(DatabasePlace(u"./a=b"_s).isServer());
    const QTemporaryDir folder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_TRUE(DatabasePlace(u"a=b"_s).isServer()) << "no such file";
    for (const QString& name : {u"a=b"_s, u"Driver=x;PWD=secret"_s}) {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(DatabasePlace(u"a=b"_s).isServer());
    EXPECT_TRUE(DatabasePlace(u"Driver=x;PWD=secret"_s).isServer()) << "whatever files there are";
    QDir::setCurrent(before);
}

TEST(DatabasePlace, AConnectionStringIsAServer) {
    for (const QString& named :
         {u"Driver={PostgreSQL Unicode};Server=srv02;Database=office;UID=reports;PWD=secret"_s,
          u"server=srv02;driver=x"_s, u"DSN=Office"_s, u" Uid = a;Pwd=secret"_s, u"'Driver={x}'"_s,
          u"Trusted_Connection=yes;Driver=x"_s, u"postgresql://reports:secret@srv02/office"_s})
        EXPECT_TRUE(DatabasePlace(named).isServer()) << qPrintable(named);
    EXPECT_FALSE(DatabasePlace(u"DSN=Office"_s).isMissing()) << "only opening tells";
}

TEST(DatabasePlace, AServerIsNamedByItsDatabaseAndMachine) {
    const auto name = [](const QString& named) { return DatabasePlace(named).name(); };
    EXPECT_EQ(name(u"Driver={x};Server=srv02;Port=5432;Database=office;UID=reports;PWD=secret"_s),
              u"office (srv02)"_s);
    EXPECT_EQ(name(u"DATABASE={a;b}}c}; server = srv02 "_s), u"a;b}c (srv02)"_s);
    EXPECT_EQ(name(u"DSN=Office;PWD=secret"_s), u"Office"_s);
    EXPECT_EQ(name(u"DSN=Office;Database=sales"_s), u"sales (Office)"_s);
    EXPECT_EQ(name(u"Driver=x;Server=srv02"_s), u"srv02"_s);
    EXPECT_EQ(name(u"Driver=x;UID=reports;PWD=secret"_s), u"ODBC"_s);
    EXPECT_EQ(name(u"Driver=x;PWD={;Server=secret};Server=srv02"_s), u"srv02"_s);
    EXPECT_EQ(name(u"Driver=x;Server={srv02;PWD=secret"_s), u"{srv02;PWD=…"_s) << "a brace that never closes";
}

TEST(DatabasePlace, PasswordsAreTakenOutOfTexts) {
    EXPECT_EQ(withoutPasswords(u"Driver=x;PWD=secret;Server=y"_s), u"Driver=x;PWD=…;Server=y"_s);
    EXPECT_EQ(withoutPasswords(u"password = se cret;Server=y"_s), u"password = …;Server=y"_s);
    EXPECT_EQ(withoutPasswords(u"Pwd={a;b}}c};Server=y"_s), u"Pwd=…;Server=y"_s);
    EXPECT_EQ(withoutPasswords(u"PWD={secret;Server=y"_s), u"PWD=…"_s) << "a brace that never closes";
    EXPECT_EQ(withoutPasswords(u"postgresql://reports:s@cret@srv02/office"_s),
              u"postgresql://…@srv02/office"_s);
    EXPECT_EQ(withoutPasswords(u"there is no file demo.db"_s), u"there is no file demo.db"_s);
}

TEST(DatabasePlace, AFailureToOpenKeepsThePasswordOut) {
    for (const QString& named :
         {u"Driver={no such driver};Server=srv02;PWD=secret"_s, u"Driver=x;Dialect={PWD=secret"_s,
          u"postgresql://reports:secret@srv02/office"_s})
        try {
            DatabasePlace(named).open();
            ADD_FAILURE() << qPrintable(named);
        } catch (const Error& error) {
            EXPECT_FALSE(error.description().isEmpty());
            EXPECT_FALSE(error.description().contains(u"secret"_s)) << qPrintable(error.description());
        }
}

TEST(DatabasePlace, AFileIsNotOpenedAnew) {
    const DatabasePlace place(u"sqlite:"_s);
    const auto connection = place.open();
    connection->Execute(u"CREATE TABLE A (B)"_s);
    place.reconnect(*connection);
    EXPECT_EQ(connection->Execute(u"SELECT * FROM A"_s)->RecordCount(), 0);
}

} // namespace zkp::app
