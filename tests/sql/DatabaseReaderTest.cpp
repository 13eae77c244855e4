#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "merge/sql/DatabaseConnection.h"
#include "merge/sql/DatabaseError.h"
#include "merge/sql/DatabaseReader.h"
#include "merge/sql/QueryCheck.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Every row of a reading, values joined by "|".
QStringList Rows(DatabaseReader& reader, const QString& table, const QString& query) {
    reader.Start(table, query);
    QStringList rows, values;
    while (reader.Next(values))
        rows << values.join(u'|');
    return rows;
}

// The message of the error a reading raises, or "".
QString Fault(DatabaseReader& reader, const QString& query) {
    try {
        Rows(reader, {}, query);
    } catch (const DatabaseError& error) {
        return error.Message();
    }
    return {};
}

// The same tables in any database: customers and their orders (for a join), and "big" of
// 10,000 rows with a date and a decimal.
void Fill(QSqlDatabase& db, bool postgres) {
    QSqlQuery q(db);
    const QStringList statements = {
        "CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, city TEXT)",
        "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER, item TEXT, qty "
        "INTEGER)",
        "CREATE TABLE big (n INTEGER, name TEXT, born DATE, price NUMERIC(8,2))",
        "INSERT INTO customers VALUES (1, 'Zoë Müller', 'Köln'), (2, 'José Ñúñez', 'Málaga')",
        "INSERT INTO orders VALUES (1, 2, 'Crème brûlée', 3), (2, 1, 'Smørrebrød', 1), "
        "(3, 2, 'Łódź mug', 12)",
        postgres ? "INSERT INTO big SELECT n, 'Name ' || n, DATE '2000-01-01' + n, n * 1.5 "
                   "FROM generate_series(1, 10000) AS n"
                 : "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < "
                   "10000) INSERT INTO big SELECT n, 'Name ' || n, date('2000-01-01', '+' || n "
                   "|| ' days'), printf('%.2f', n * 1.5) FROM s"};
    for (const QString& statement : statements)
        ASSERT_TRUE(q.exec(statement))
            << statement.toStdString() << ": " << q.lastError().text().toStdString();
}

const QStringList kJoined = {QStringLiteral("José Ñúñez|Crème brûlée|3"),
                             QStringLiteral("Zoë Müller|Smørrebrød|1"),
                             QStringLiteral("José Ñúñez|Łódź mug|12")};
const QString kJoin = "SELECT c.name, o.item, o.qty FROM orders o JOIN customers c ON "
                      "c.id = o.customer_id ORDER BY o.id";

TEST(DatabaseConnectionTest, ReadsAndWritesAddresses) {
    const auto pg = DatabaseConnection::FromUrl("postgresql://ann@db.example.org:5433/stock");
    EXPECT_EQ(pg.kind, DatabaseConnection::Kind::PostgreSQL);
    EXPECT_EQ(pg.user, "ann");
    EXPECT_EQ(pg.host, "db.example.org");
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, "stock");
    EXPECT_EQ(pg.ToUrl(), "postgresql://ann@db.example.org:5433/stock");
    EXPECT_EQ(pg.Describe(), "the PostgreSQL database \"stock\" on db.example.org");

    const auto socket = DatabaseConnection::FromUrl(
        "postgres:///labels?host=/run/postgresql&sslmode=disable&user=ann");
    EXPECT_EQ(socket.host, "/run/postgresql");
    EXPECT_EQ(socket.user, "ann");
    EXPECT_EQ(socket.options, "sslmode=disable");
    EXPECT_EQ(DatabaseConnection::FromUrl(socket.ToUrl()), socket);

    const auto my = DatabaseConnection::FromUrl("mysql://shop@localhost/inventory");
    EXPECT_EQ(my.DriverName(), "QMYSQL");
    EXPECT_EQ(my.port, 0);
    const auto lite = DatabaseConnection::FromUrl("sqlite:///home/ann/My%20Stock.db");
    EXPECT_EQ(lite.database, "/home/ann/My Stock.db");
    EXPECT_EQ(lite.ToUrl(), "sqlite:///home/ann/My%20Stock.db");
    const auto odbc = DatabaseConnection::FromUrl("odbc://clerk@Main%20Warehouse");
    EXPECT_EQ(odbc.database, "Main Warehouse");
    EXPECT_EQ(odbc.user, "clerk");
    EXPECT_EQ(DatabaseConnection::FromUrl(odbc.ToUrl()), odbc);

    const auto fault = [](const char* url) {
        try {
            DatabaseConnection::FromUrl(url);
        } catch (const DatabaseError& error) {
            return error.Message();
        }
        return QString();
    };
    EXPECT_TRUE(fault("postgresql://ann:hunter2@host/db").contains("holds a password"));
    EXPECT_TRUE(fault("oracle://host/db").contains("names no database kind"));
    EXPECT_TRUE(fault("postgresql://host").contains("names no database"));
    EXPECT_TRUE(fault("stock.db").contains("is not a URL"));
}

TEST(QueryCheckTest, LetsOneSelectThrough) {
    for (const char* sql :
         {"SELECT * FROM t", "  select 1;  ", "-- a note\nSELECT 1",
          "/* a /* nested */ note */ SELECT ';' AS x", "WITH a AS (SELECT 1) SELECT * FROM a",
          "(SELECT 1) UNION (SELECT 2)", "SELECT $tag$ ; DELETE $tag$", "SELECT 'it''s; fine'",
          "SELECT \"odd;name\" FROM t; -- done"})
        EXPECT_EQ(QueryCheck::Refusal(sql), "") << sql;
    EXPECT_EQ(QueryCheck::Refusal("DELETE FROM t"),
              "only SELECT statements are run; this one begins with DELETE");
    EXPECT_EQ(QueryCheck::Refusal("/* x */ update t set a = 1"),
              "only SELECT statements are run; this one begins with UPDATE");
    EXPECT_EQ(QueryCheck::Refusal("SELECT 1; DROP TABLE t"),
              "only one statement is run; the query goes on after ';'");
    EXPECT_EQ(QueryCheck::Refusal("SELECT 'a\\'; DELETE FROM t; --'"),
              "only one statement is run; the query goes on after ';'");
    EXPECT_EQ(QueryCheck::Refusal("SELECT 'open"),
              "the query has a quote or comment that is never closed");
    EXPECT_EQ(QueryCheck::Refusal(" -- nothing\n"), "the query is empty");
}

TEST(DatabaseReaderTest, ShowsValuesAsText) {
    EXPECT_EQ(DatabaseReader::Text(QVariant()), "");
    EXPECT_EQ(DatabaseReader::Text(QDate(2024, 3, 15)), "2024-03-15");
    EXPECT_EQ(DatabaseReader::Text(QDateTime(QDate(2024, 3, 15), QTime(8, 5, 9))),
              "2024-03-15 08:05:09");
    EXPECT_EQ(DatabaseReader::Text(QTime(23, 0)), "23:00:00");
    EXPECT_EQ(DatabaseReader::Text(12.0), "12");
    EXPECT_EQ(DatabaseReader::Text(0.1 + 0.2), "0.3");
    EXPECT_EQ(DatabaseReader::Text(true), "true");
    EXPECT_EQ(DatabaseReader::Text(QByteArray("caf\xc3\xa9")), QStringLiteral("café"));
    EXPECT_EQ(DatabaseReader::Text(QByteArray("\xff\xfe", 2)), "(2 bytes of binary data)");
}

class SqliteReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath("stock.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "writer");
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            Fill(db, false);
            db.close();
        }
        QSqlDatabase::removeDatabase("writer");
        connection = DatabaseConnection::FromUrl("sqlite://" + path);
    }
    QTemporaryDir dir;
    QString path;
    DatabaseConnection connection;
};

TEST_F(SqliteReaderTest, ReadsTablesAndQueries) {
    DatabaseReader reader(connection, {});
    EXPECT_EQ(reader.Tables(), QStringList({"big", "customers", "orders"}));
    const QStringList big = Rows(reader, "big", {});
    EXPECT_EQ(reader.Columns(), QStringList({"n", "name", "born", "price"}));
    ASSERT_EQ(big.size(), 10000);
    // SQLite keeps a NUMERIC column's decimals as a floating-point number.
    EXPECT_EQ(big.first(), "1|Name 1|2000-01-02|1.5");
    EXPECT_EQ(big.last(), "10000|Name 10000|2027-05-19|15000");
    EXPECT_EQ(Rows(reader, {}, kJoin), kJoined);
    // A second reading starts from the top.
    EXPECT_EQ(Rows(reader, {}, kJoin), kJoined);
}

TEST_F(SqliteReaderTest, WritesNothing) {
    DatabaseReader reader(connection, {});
    EXPECT_EQ(Fault(reader, "DELETE FROM big"),
              "only SELECT statements are run; this one begins with DELETE");
    // A statement that passes the first look is refused by the database itself.
    EXPECT_TRUE(Fault(reader, "WITH x AS (SELECT 1) DELETE FROM big").contains("readonly"))
        << Fault(reader, "WITH x AS (SELECT 1) DELETE FROM big").toStdString();
    EXPECT_EQ(Rows(reader, {}, "SELECT count(*) FROM big"), QStringList({"10000"}));
    EXPECT_TRUE(Fault(reader, "SELECT name FROM nowhere").contains("no such table: nowhere"))
        << Fault(reader, "SELECT name FROM nowhere").toStdString();

    // A missing file is reported, not made into an empty database.
    const auto missing = DatabaseConnection::FromUrl("sqlite://" + dir.filePath("none.db"));
    EXPECT_THROW(
        {
            try {
                DatabaseReader none(missing, {});
            } catch (const DatabaseError& error) {
                EXPECT_EQ(error.Message(),
                          "the SQLite database " + dir.filePath("none.db") + " does not exist");
                throw;
            }
        },
        DatabaseError);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.db")));
}

// Against the throw-away cluster CTest starts (pg-cluster.sh); skipped when the test runs
// outside CTest without one.
class PostgresReaderTest : public ::testing::Test {
protected:
    static QString ClusterFolder() {
        QFile state(QStringLiteral(QV_PG_STATE));
        return state.open(QIODevice::ReadOnly) ? QString::fromUtf8(state.readAll()).trimmed()
                                               : QString();
    }
    void SetUp() override {
        folder = ClusterFolder();
        if (folder.isEmpty())
            GTEST_SKIP() << "no PostgreSQL cluster: run under CTest, or start one with "
                            "tests/sql/pg-cluster.sh start " QV_PG_STATE;
        connection.kind = DatabaseConnection::Kind::PostgreSQL;
        connection.host = folder;
        connection.database = "labels";
        connection.user = "quorvane";
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "writer");
        db.setHostName(folder);
        db.setDatabaseName("labels");
        db.setUserName("quorvane");
        db.setPassword("secret");
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        if (!db.tables().contains("big"))
            Fill(db, true);
    }
    void TearDown() override {
        QSqlDatabase::database("writer", false).close();
        QSqlDatabase::removeDatabase("writer");
    }
    static void Cluster(const char* command) {
        QProcess script;
        script.start("bash", {QV_PG_CLUSTER, command, QV_PG_STATE});
        ASSERT_TRUE(script.waitForFinished(120000));
        ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    }
    QString folder;
    DatabaseConnection connection;
};

TEST_F(PostgresReaderTest, ReadsTablesAndJoins) {
    DatabaseReader reader(connection, "secret");
    const QStringList tables = reader.Tables();
    for (const char* table : {"big", "customers", "orders"})
        EXPECT_TRUE(tables.contains(table)) << table;
    const QStringList big = Rows(reader, "big", {});
    EXPECT_EQ(reader.Columns(), QStringList({"n", "name", "born", "price"}));
    ASSERT_EQ(big.size(), 10000);
    EXPECT_EQ(big.first(), "1|Name 1|2000-01-02|1.50");
    EXPECT_EQ(big.last(), "10000|Name 10000|2027-05-19|15000.00");
    EXPECT_EQ(Rows(reader, {}, kJoin), kJoined);
    EXPECT_EQ(Rows(reader, {}, kJoin + ";"), kJoined);
}

TEST_F(PostgresReaderTest, AsksForTheRightPassword) {
    const auto refusal = [&](const QString& password) {
        try {
            DatabaseReader reader(connection, password);
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(error.Authentication()) << error.what();
            return error.Message();
        }
        return QString();
    };
    qputenv("PGPASSFILE", QFile::encodeName(QDir::temp().filePath("quorvane-no-such-pgpass")));
    EXPECT_TRUE(refusal("wrong").startsWith("the PostgreSQL database \"labels\" on " + folder +
                                            " refused the login: "))
        << refusal("wrong").toStdString();
    EXPECT_TRUE(refusal("wrong").contains("password authentication failed for user \"quorvane\""))
        << refusal("wrong").toStdString();
    EXPECT_TRUE(refusal({}).contains("no password supplied")) << refusal({}).toStdString();
    // Without a password given, the driver's own file has it.
    QTemporaryDir home;
    const QString pgpass = home.filePath(".pgpass");
    QFile file(pgpass);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("*:*:labels:quorvane:secret\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    qputenv("PGPASSFILE", QFile::encodeName(pgpass));
    EXPECT_EQ(refusal({}), "");
    qunsetenv("PGPASSFILE");
}

TEST_F(PostgresReaderTest, WritesNothing) {
    DatabaseReader reader(connection, "secret");
    EXPECT_EQ(Fault(reader, "DELETE FROM big"),
              "only SELECT statements are run; this one begins with DELETE");
    EXPECT_EQ(Fault(reader, "SELECT 1; DELETE FROM big"),
              "only one statement is run; the query goes on after ';'");
    // What passes the first look, the database refuses in its read-only transaction.
    for (const char* sql : {"WITH gone AS (DELETE FROM big RETURNING n) SELECT count(*) FROM gone",
                            "SELECT * INTO copied FROM big", "SELECT * FROM big FOR UPDATE"}) {
        const QString fault = Fault(reader, sql);
        EXPECT_TRUE(fault.contains("read-only transaction")) << sql << ": " << fault.toStdString();
    }
    EXPECT_EQ(Rows(reader, {}, "SELECT count(*) FROM big"), QStringList({"10000"}));
    EXPECT_TRUE(Fault(reader, "SELECT nothing FROM nowhere")
                    .contains("relation \"nowhere\" does not exist"));
}

TEST_F(PostgresReaderTest, StopsWhenTheServerGoesAway) {
    DatabaseReader reader(connection, "secret");
    // Rows that come slowly, so that the server stops while they are being read.
    reader.Start({}, "SELECT n, pg_sleep(0.002) FROM generate_series(1, 100000) AS n");
    QStringList values;
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(reader.Next(values));
    Cluster("kill");
    QString message;
    try {
        while (reader.Next(values)) {
        }
    } catch (const DatabaseError& error) {
        message = error.Message();
    }
    Cluster("revive");
    EXPECT_TRUE(message.startsWith("the PostgreSQL database \"labels\" on " + folder +
                                   " stopped answering after record"))
        << message.toStdString();
    EXPECT_LT(reader.RowNumber(), 100000);
    // A new connection finds the server back.
    DatabaseReader again(connection, "secret");
    EXPECT_EQ(Rows(again, {}, "SELECT count(*) FROM customers"), QStringList({"2"}));
}

} // namespace
