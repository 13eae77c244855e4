#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "merge/DatabaseMergeSource.h"
#include "merge/MergeRun.h"
#include "merge/MergeSourceAddress.h"
#include "merge/MergeSourceError.h"
#include "merge/MergeSourceRegistry.h"
#include "merge/SpreadsheetMergeSource.h"
#include "merge/TDatabaseSourceDialog.h"
#include "merge/TMergeSourceDialog.h"
#include "support/StoredLabels.h"
#include "support/TestData.h"

namespace {

QString Sheets(const QString& name) {
    return TestDataPath(QStringLiteral("spreadsheets/") + name);
}

QStringList Records(MergeSource& source) {
    QStringList records;
    source.Rewind();
    while (source.Next())
        records
            << QStringLiteral("%1: %2").arg(source.RecordNumber()).arg(source.Values().join(u'|'));
    return records;
}

QString OpenFault(const QString& address) {
    try {
        MergeSourceAddress::Parse(address).Open(nullptr)->Validate();
    } catch (const MergeSourceError& error) {
        return error.Message();
    }
    return {};
}

// A small SQLite shop: two customers, three orders.
QString MakeShop(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("shop.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "shop-writer");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, city TEXT)",
              "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer_id INTEGER, item TEXT)",
              "INSERT INTO customers VALUES (1, 'Zoë Müller', 'Köln'), (2, 'José Ñúñez', 'Málaga')",
              "INSERT INTO orders VALUES (1, 2, 'Crème brûlée'), (2, 1, 'Smørrebrød'), "
              "(3, 2, 'Łódź mug')"})
            EXPECT_TRUE(q.exec(QString::fromUtf8(sql)));
        db.close();
    }
    QSqlDatabase::removeDatabase("shop-writer");
    return path;
}

TEST(SpreadsheetMergeSourceTest, FieldsFromTheFirstRowRecordsFromTheRest) {
    for (const char* file : {"addresses.xlsx", "addresses-lo.ods"}) {
        SpreadsheetMergeSource source(Sheets(QString::fromLatin1(file)));
        EXPECT_EQ(source.FieldNames(), QStringList({"Name", "Street", "City", "Born", "Meets",
                                                    "Count", "Price", "Group", "Note", "Total"}));
        EXPECT_EQ(source.SheetNames(), QStringList({"Addresses", "Products"}));
        // Every record has every field; the empty row is no record.
        const QStringList records = Records(source);
        ASSERT_EQ(records.size(), 3) << file;
        EXPECT_EQ(records[0], QStringLiteral("1: Zoë Müller|Königstraße 5|Köln|1984-02-29|14:30:00|"
                                             "3|12.50|Friends||4"));
        EXPECT_EQ(records[2], QStringLiteral("3: Åsa Ørsted|Hauptplatz 1, Graz|Hauptplatz 1, "
                                             "Graz|2001-07-04|00:00:00|1,000,000|0.50|Family||"
                                             "1000001"));
        MergeRun run(source, 2);
        EXPECT_EQ(run.Records(), 3);
        run.Start();
        ASSERT_TRUE(run.NextPosition());
        EXPECT_EQ(
            run.Substitute(QStringLiteral("{name}, born {Born}"), BuiltInFieldValues{{}, {}, 1}),
            QStringLiteral("Zoë Müller, born 1984-02-29"));
    }
    SpreadsheetMergeSource products(Sheets("addresses.ods"), QStringLiteral("Products"));
    EXPECT_EQ(products.FieldNames(), QStringList({"SKU", "Product", "Stock"}));
    EXPECT_EQ(Records(products).last(), QStringLiteral("3: C-3|Łódź mug|7"));
    // The registry opens a spreadsheet by its name's ending, at its first sheet.
    EXPECT_EQ(MergeSourceRegistry::KindFor(QStringLiteral("STOCK.XLSX")).Name, "Spreadsheet");
    EXPECT_EQ(MergeSource::Open(Sheets("addresses-lo.xlsx"))->FieldNames().size(), 10);
    EXPECT_TRUE(MergeSourceRegistry::FileFilters().constFirst().contains("*.ods"));
}

TEST(SpreadsheetMergeSourceTest, FaultsNameTheFileSheetAndRow) {
    EXPECT_EQ(OpenFault(QStringLiteral("file://") + Sheets("addresses.xlsx") + "?sheet=Stock"),
              Sheets("addresses.xlsx") +
                  ": the file has no sheet \"Stock\"; its sheets are \"Addresses\", \"Products\"");
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.ods"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,City\n");
    file.close();
    EXPECT_TRUE(OpenFault(text).contains("the file is not a spreadsheet package"))
        << OpenFault(text).toStdString();
}

TEST(MergeSourceAddressTest, KeepsFilesSheetsAndDatabasesAsOneLine) {
    // A plain file stays its path, as QV.INI always kept it.
    EXPECT_EQ(MergeSourceAddress::Parse("/home/ann/guests.csv").ToText(), "/home/ann/guests.csv");
    MergeSourceAddress sheet;
    sheet.fileName = QStringLiteral("/home/ann/Stock list é.xlsx");
    sheet.sheet = QStringLiteral("Shelf B & C");
    const QString sheetText = sheet.ToText();
    EXPECT_TRUE(sheetText.startsWith("file:///home/ann/Stock%20list%20"))
        << sheetText.toStdString();
    const MergeSourceAddress sheetBack = MergeSourceAddress::Parse(sheetText);
    EXPECT_EQ(sheetBack.fileName, sheet.fileName);
    EXPECT_EQ(sheetBack.sheet, sheet.sheet);
    EXPECT_EQ(sheetBack.Display(),
              QStringLiteral("/home/ann/Stock list é.xlsx, sheet \"Shelf B & C\""));

    MergeSourceAddress query =
        MergeSourceAddress::Parse("postgresql://ann@db.example.org:5433/shop?sslmode=require");
    query.query = QStringLiteral("SELECT name, 'a&b=c' AS x FROM t WHERE n > 1 + 2");
    const MergeSourceAddress queryBack = MergeSourceAddress::Parse(query.ToText());
    EXPECT_EQ(queryBack.database, query.database);
    EXPECT_EQ(queryBack.database.options, "sslmode=require");
    EXPECT_EQ(queryBack.query, query.query);
    EXPECT_EQ(queryBack.table, "");
    EXPECT_FALSE(query.ToText().contains("password"));
    const auto table = MergeSourceAddress::Parse("sqlite:///srv/shop.db?table=order%20lines");
    EXPECT_EQ(table.database.database, "/srv/shop.db");
    EXPECT_EQ(table.table, "order lines");
    EXPECT_EQ(table.Display(), "the table \"order lines\" of the SQLite database /srv/shop.db");
    EXPECT_TRUE(OpenFault("postgresql://ann:secret@host/db?table=t").contains("holds a password"));
}

TEST(DatabaseMergeSourceTest, RecordsFromATableOrAQuery) {
    QTemporaryDir dir;
    const QString shop = MakeShop(dir);
    MergeSourceAddress address = MergeSourceAddress::Parse("sqlite://" + shop + "?table=customers");
    std::unique_ptr<MergeSource> customers = address.Open(nullptr);
    EXPECT_EQ(customers->FieldNames(), QStringList({"id", "name", "city"}));
    EXPECT_EQ(Records(*customers), QStringList({QStringLiteral("1: 1|Zoë Müller|Köln"),
                                                QStringLiteral("2: 2|José Ñúñez|Málaga")}));
    EXPECT_EQ(Records(*customers).size(), 2); // read again from the top
    address.table.clear();
    address.query = QStringLiteral("SELECT c.name, o.item FROM orders o JOIN customers c ON "
                                   "c.id = o.customer_id ORDER BY o.id");
    std::unique_ptr<MergeSource> joined = address.Open(nullptr);
    MergeRun run(*joined, 1);
    EXPECT_EQ(run.Records(), 3);
    EXPECT_EQ(joined->DisplayName(), "the SQLite database " + shop);
    EXPECT_EQ(run.MissingFieldsWarning(TextItem("{name} {Price}", 0.1)),
              "Warning: the SQLite database " + shop + " has no field {Price?}");
    address.query = QStringLiteral("UPDATE orders SET item = ''");
    EXPECT_EQ(OpenFault(address.ToText()),
              "the SQLite database " + shop +
                  ": only SELECT statements are run; this one begins with UPDATE");
}

TEST(DatabaseSourceDialogTest, ConnectsListsTablesAndTests) {
    QTemporaryDir dir;
    const QString shop = MakeShop(dir);
    TDatabaseSourceDialog dialog(MergeSourceAddress(), nullptr);
    dialog.KindBox->setCurrentIndex(dialog.KindBox->findText("SQLite"));
    EXPECT_FALSE(dialog.HostEdit->isEnabled());
    dialog.DatabaseEdit->setText(shop);
    ASSERT_TRUE(dialog.ConnectButtonClick());
    EXPECT_EQ(dialog.TableBox->count(), 2);
    dialog.TableBox->setCurrentText(QStringLiteral("orders"));
    ASSERT_TRUE(dialog.TestButtonClick());
    EXPECT_EQ(dialog.ResultLabel->text(), "3 records");
    EXPECT_EQ(dialog.ResultGrid->rowCount(), 3);
    EXPECT_EQ(dialog.ResultGrid->item(0, 2)->text(), QStringLiteral("Crème brûlée"));

    dialog.QueryButton->setChecked(true);
    dialog.QueryEdit->setPlainText(
        QStringLiteral("SELECT name FROM customers WHERE city = 'Köln'"));
    ASSERT_TRUE(dialog.TestButtonClick());
    EXPECT_EQ(dialog.ResultLabel->text(), "1 record");
    const MergeSourceAddress address = dialog.Address();
    EXPECT_EQ(address.database.database, shop);
    EXPECT_EQ(address.table, "");
    EXPECT_EQ(address.query, QStringLiteral("SELECT name FROM customers WHERE city = 'Köln'"));
    if (!PictureOutputDir().isEmpty())
        dialog.grab().save(QDir(PictureOutputDir()).filePath("database-source-dialog.png"));

    dialog.QueryEdit->setPlainText(QStringLiteral("DROP TABLE orders"));
    EXPECT_FALSE(dialog.TestButtonClick());
    EXPECT_TRUE(dialog.ResultLabel->text().endsWith("this one begins with DROP"));
}

TEST(MergeSourceDialogTest, OffersTheSheetsOfASpreadsheet) {
    TMergeSourceDialog dialog;
    ASSERT_TRUE(dialog.ShowSource(Sheets("addresses-lo.xlsx")));
    EXPECT_FALSE(dialog.SheetBox->isHidden());
    EXPECT_EQ(dialog.SheetBox->count(), 2);
    EXPECT_EQ(dialog.FieldsGrid->columnCount(), 10);
    EXPECT_EQ(dialog.FieldsGrid->rowCount(), 3);
    dialog.SheetBox->setCurrentIndex(1);
    dialog.SheetBoxChanged(1);
    EXPECT_EQ(MergeSourceAddress::Parse(dialog.FileName()).sheet, "Products");
    EXPECT_EQ(dialog.FieldsGrid->horizontalHeaderItem(1)->text(), "Product");
    EXPECT_EQ(dialog.FieldsGrid->item(1, 1)->text(), QStringLiteral("Smørrebrød"));
    if (!PictureOutputDir().isEmpty())
        dialog.grab().save(QDir(PictureOutputDir()).filePath("merge-source-sheet.png"));
    // Back to the first sheet: the file alone, as before sheets could be chosen.
    dialog.SheetBoxChanged(0);
    EXPECT_EQ(dialog.FileName(), Sheets("addresses-lo.xlsx"));
    ASSERT_TRUE(dialog.ShowSource(Sheets("addresses.ods")));
    dialog.NoMergeButtonClick();
    EXPECT_TRUE(dialog.SheetBox->isHidden());
}

// Every fixture merged to a PDF by the batch: each record's fields on its own label.
TEST(SpreadsheetBatchTest, EachWriterMergesToPdfWithTheFieldsInPlace) {
    QTemporaryDir dir;
    WriteStoredLabel(dir.path(), QStringLiteral("Addresses"),
                     TextItem("{Name}", 0.05) + TextItem("{Street} / {City}", 0.3) +
                         TextItem("Born {Born}, {Count} x {Price}", 0.55) +
                         TextItem("{Group}", 0.75));
    WriteStoredLabel(dir.path(), QStringLiteral("Products"),
                     TextItem("{SKU}: {Product}", 0.1) + TextItem("Stock {Stock}", 0.4));
    for (const char* file :
         {"addresses.xlsx", "addresses-lo.xlsx", "addresses.ods", "addresses-lo.ods"}) {
        const QString pdf = dir.filePath(QString::fromLatin1(file) + ".pdf");
        const BatchResult run = RunBatch({"--dir", dir.path(), "--label", "Addresses", "--merge",
                                          Sheets(QString::fromLatin1(file)), "--pdf", pdf});
        ASSERT_EQ(run.exitCode, 0) << file << ": " << run.err.toStdString();
        EXPECT_EQ(PdfPages(pdf), 1);
        if (!PictureOutputDir().isEmpty())
            QFile::copy(pdf, QDir(PictureOutputDir()).filePath(QFileInfo(pdf).fileName()));
        // The three labels fill the first row of the sheet, left to right.
        const QStringList lines = PdfText(pdf).split(u'\n');
        const auto lineWith = [&](const QString& text) {
            for (const QString& line : lines)
                if (line.contains(text))
                    return line.simplified();
            return QString();
        };
        EXPECT_EQ(lineWith(QStringLiteral("Zoë")),
                  QStringLiteral("Zoë Müller José Ñúñez Åsa Ørsted"))
            << file;
        EXPECT_EQ(lineWith(QStringLiteral("Königstraße")),
                  QStringLiteral("Königstraße 5 / Köln Calle Mayor 1 / Málaga Hauptplatz 1, Graz "
                                 "/ Hauptplatz 1, Graz"))
            << file;
        EXPECT_EQ(lineWith(QStringLiteral("Born")),
                  QStringLiteral("Born 1984-02-29, 3 x 12.50 Born 1990-12-31, 42 x 7.25 Born "
                                 "2001-07-04, 1,000,000 x 0.50"))
            << file;
        EXPECT_EQ(lineWith(QStringLiteral("Friends")), QStringLiteral("Friends Friends Family"))
            << file;
    }
    const QString products = dir.filePath("products.pdf");
    const BatchResult sheet =
        RunBatch({"--dir", dir.path(), "--label", "Products", "--merge", Sheets("addresses.ods"),
                  "--sheet", "Products", "--copies", "2", "--pdf", products});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err.toStdString();
    EXPECT_TRUE(PdfText(products).simplified().contains(
        QStringLiteral("A-1: Crème brûlée A-1: Crème brûlée B-2: Smørrebrød")));
    // A sheet that is not there: exit 3 with the reason, and no file; in the locale's
    // language, English with LANG=C, German with LANG=de_DE.UTF-8, the exit code the same.
    const QString none = dir.filePath("none.pdf");
    const QStringList noSheet = {
        "--dir",   dir.path(), "--label", "Products", "--merge", Sheets("addresses.ods"),
        "--sheet", "Stock",    "--pdf",   none};
    const auto inLanguage = [](const QString& lang) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        return environment;
    };
    const BatchResult missing = RunBatch(noSheet, inLanguage(QStringLiteral("C")));
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains("the file has no sheet \"Stock\""))
        << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
    const BatchResult german = RunBatch(noSheet, inLanguage(QStringLiteral("de_DE.UTF-8")));
    EXPECT_EQ(german.exitCode, 3);
    EXPECT_TRUE(german.err.contains(
        QStringLiteral("quorvane-batch: %1: die Datei hat kein Tabellenblatt „Stock“; ihre "
                       "Tabellenblätter sind „Addresses“, „Products“\n")
            .arg(QDir::toNativeSeparators(Sheets("addresses.ods")))))
        << german.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
    // A call it cannot make sense of: exit 2, the reason and the help in German; the PDF on
    // the standard output stays for scripts whatever the language.
    const BatchResult usage = RunBatch({"--label", "Products", "--pdf", none, "--dpi", "300"},
                                       inLanguage(QStringLiteral("de_DE.UTF-8")));
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.contains(
        QStringLiteral("quorvane-batch: --dpi gilt nur für --png (ein PDF behält seine "
                       "Vektoren)\n\nAufruf: quorvane-batch")))
        << usage.err.toStdString();
    EXPECT_TRUE(usage.err.contains(QStringLiteral("Rückgabewerte: 0 Erfolg")));
    const BatchResult toOutput =
        RunBatch({"--dir", dir.path(), "--label", "Products", "--merge", Sheets("addresses.ods"),
                  "--sheet", "Products", "--pdf", "-"},
                 inLanguage(QStringLiteral("de_DE.UTF-8")));
    EXPECT_EQ(toOutput.exitCode, 0) << toOutput.err.toStdString();
    EXPECT_TRUE(toOutput.out.startsWith(QStringLiteral("%PDF-")));
}

} // namespace
