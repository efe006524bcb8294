/*
 * Writes rows through prepared SQLite statements into a database that the caller has open, one
 * transaction per fill. A fill begins the transaction, draws words and numbers from its own seeded
 * generator, formats them to text, binds them to an insert statement and runs it once per row,
 * then commits. All draws in a fill share one generator, so their order is part of the data:
 * adding, dropping or moving one changes every value drawn after it. The first insert that fails
 * ends the fill with false and without a commit.
 */
#pragma once
// Realistic data for the benchmarks over large tables: every column filled,
// three orders per customer, names and keys in random order (a fixed seed, so
// every run reads the same rows).
#include "common/data/Connection.h"

#include <QByteArray>
#include <QDate>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace vh::bench {

// A five-character customer key: "K" and four base-36 digits of a scrambled number.
inline QByteArray keyOf(int i)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The multiplier shares no factor with 1679616 (36 to the 4th), so keys are distinct for i
    // from 0 to 1679615 and repeat after that. The LL keeps the product in 64 bits; an int would
    // overflow from i = 271182.
    unsigned v = unsigned((i * 7919LL) % 1679616);
    QByteArray k("K0000");
    // Digits are filled from the right, lowest first. For i = 1, v is 7919 = 0*46656 + 6*1296 +
    // 3*36 + 35, which gives K063Z.
    for (int p = 4; p >= 1; --p) {
        k[p] = digits[v % 36];
        v /= 36;
    }
    return k;
}

// Takes remainders of the raw mt19937 output, a sequence the C++ standard fixes; a
// std::uniform_int_distribution could give other numbers with another library. Neither an empty
// list nor a bound of 0 is allowed, as both divide by zero. Results run from 0 to below - 1.
class Words {
public:
    explicit Words(unsigned seed) : m_rng(seed) {}
    const char* pick(const std::vector<const char*>& list) { return list[m_rng() % list.size()]; }
    unsigned number(unsigned below) { return m_rng() % below; }

private:
    std::mt19937 m_rng;
};

// The length of a list is the divisor in pick, so adding or removing a word changes the picks from
// it. The 16 first and 12 second words make only 192 pairs, which is why names also carry a
// number.
inline const std::vector<const char*> kFirst = {"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Hazel", "Juniper",
                                         "Larch", "Maple", "Oak", "Pine", "Rowan", "Spruce", "Willow", "Yew"};
inline const std::vector<const char*> kSecond = {"Hardware", "Supply", "Traders", "Outfitters", "Goods", "Mercantile",
                                          "Works", "Company", "Brothers", "Market", "Depot", "Exchange"};
inline const std::vector<const char*> kPeople = {"Anna", "Ben", "Clara", "David", "Erik", "Fiona", "Greta", "Hugo",
                                          "Ingrid", "Jonas", "Karin", "Lars", "Maria", "Nils", "Olga", "Paul"};
inline const std::vector<const char*> kLast = {"Lindqvist", "Okafor", "Brennan", "Castillo", "Nakamura", "Schmidt",
                                        "Dubois", "Kowalski", "Haugen", "Moreau", "Ferreira", "Novak"};
inline const std::vector<const char*> kCities = {"Portland", "Seattle", "Eugene", "Salem", "Tacoma", "Boise", "Spokane",
                                          "Bend", "Medford", "Olympia", "Yakima", "Corvallis"};
inline const std::vector<const char*> kTitles = {"Owner", "Manager", "Buyer", "Sales Representative", "Accountant",
                                          "Purchasing Agent"};
inline const std::vector<const char*> kStreets = {"Main Street", "Harbor Way", "Dock Road", "Elm Avenue", "Mill Lane",
                                           "River Drive", "Market Square", "Station Road"};

// Owns one prepared statement and finalizes it on destruction, so it must not be copied. The
// connection is borrowed and has to outlive it. Parameter numbers start at 1.
struct Insert {
    Insert(sqlite3* db, const char* sql) : db(db) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Insert() { sqlite3_finalize(st); }
    // SQLITE_TRANSIENT makes SQLite take its own copy: callers pass temporaries that are gone
    // before run() steps the statement.
    void text(int i, const QByteArray& v) { sqlite3_bind_text(st, i, v.constData(), int(v.size()), SQLITE_TRANSIENT); }
    void integer(int i, qint64 v) { sqlite3_bind_int64(st, i, v); }
    bool run()
    {
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        if (!ok)
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(db));
        // A stepped statement must be reset before it can be bound again. The reset keeps the old
        // bindings, so a parameter not bound for the next row would repeat this row's value.
        sqlite3_reset(st);
        return ok;
    }
    sqlite3* db;
    sqlite3_stmt* st = nullptr;
};

inline QByteArray fmt(const char* f, auto... args)
{
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, f, args...);
    // snprintf returns the length the full text would have had, so the size is capped at what the
    // buffer holds: a text of 200 characters is cut to 159.
    return QByteArray(buf, std::min<int>(n, int(sizeof buf) - 1));
}

// Day 0 is 2015-01-01 and day 14 is 2015-01-15. Dates in this form sort as text in date order.
inline QByteArray isoDay(int dayNumber) { return QDate(2015, 1, 1).addDays(dayNumber).toString(Qt::ISODate).toLatin1(); }

// Fills Shippers, Customers and Orders (three per customer) with rows each.
inline bool fillCustomerFile(data::Connection& c, int rows)
{
    if (!c.begin())
        return false;
    sqlite3* db = c.handle();
    // The shippers draw first from this generator, so another row count changes the customers and
    // orders too, except for what comes from i alone, such as the keys.
    Words w(20261214);
    {
        Insert s(db, "INSERT INTO Shippers (CompanyName, Phone, Address, City, State, PostalCode, Country) "
                     "VALUES (?,?,?,?,?,?,?)");
        for (int i = 1; i <= rows; ++i) {
            s.text(1, fmt("%s %s Freight %u", w.pick(kFirst), w.pick(kSecond), w.number(1000000)));
            s.text(2, fmt("(%03u) 555-%04u", 200 + w.number(700), w.number(10000)));
            s.text(3, fmt("%u %s", 1 + w.number(9000), w.pick(kStreets)));
            s.text(4, w.pick(kCities));
            s.text(5, w.number(2) ? "OR" : "WA");
            s.text(6, fmt("97%03u", w.number(1000)));
            s.text(7, "USA");
            if (!s.run())
                return false;
        }
    }
    {
        Insert s(db, "INSERT INTO Customers (CompanyName, ContactName, ContactTitle, CustomerID, Address, City, "
                     "Region, PostalCode, Country, Phone, Fax, TypePayments, CardholdersName, CreditCardExpDate, "
                     "CreditCardNumber, Totals) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Both statements stay prepared together because each customer's row is followed at once
        // by its orders, which reuse its key, company, street, city and zip.
        Insert o(db, "INSERT INTO Orders (OrderID1, CustomerID, EmployeeID, OrderDate, RequiredDate, ShippedDate, "
                     "ShipVia, Freight, ShipName, ShipAddress, ShipCity, ShipRegion, ShipPostalCode, ShipCountry, "
                     "SubTotal, TaxTotal, AllTotal) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 1; i <= rows; ++i) {
            const QByteArray key = keyOf(i);
            const QByteArray company = fmt("%s %s %u", w.pick(kFirst), w.pick(kSecond), w.number(1000000));
            const QByteArray contact = fmt("%s %s", w.pick(kPeople), w.pick(kLast));
            const QByteArray street = fmt("%u %s", 1 + w.number(9000), w.pick(kStreets));
            const char* city = w.pick(kCities);
            const QByteArray zip = fmt("97%03u", w.number(1000));
            s.text(1, company);
            s.text(2, contact);
            s.text(3, w.pick(kTitles));
            s.text(4, key);
            s.text(5, street);
            s.text(6, city);
            s.text(7, w.number(2) ? "OR" : "WA");
            s.text(8, zip);
            s.text(9, "USA");
            s.text(10, fmt("(503) 555-%04u", w.number(10000)));
            s.text(11, fmt("(503) 556-%04u", w.number(10000)));
            s.text(12, w.number(2) ? "VISA" : "AMEX");
            s.text(13, contact);
            s.text(14, fmt("%02u/%02u", 1 + w.number(12), 27 + w.number(6)));
            s.text(15, fmt("4%03u %04u %04u %04u", w.number(1000), w.number(10000), w.number(10000), w.number(10000)));
            s.integer(16, qint64(w.number(5000000)) * 100);
            if (!s.run())
                return false;
            for (int k = 0; k < 3; ++k) {
                const int day = int(w.number(3600));
                // A multiple of 100, so the twentieth taken as tax below is exact and the total is
                // always subtotal plus tax: 100000 gives 5000 and 105000. Freight is not part of
                // that total.
                const qint64 sub = qint64(1000 + w.number(200000)) * 100;
                o.text(1, fmt("%d-%d", i, k + 1));
                o.text(2, key);
                o.text(3, fmt("%u", 1 + w.number(9)));
                o.text(4, isoDay(day));
                o.text(5, isoDay(day + 14));
                o.text(6, isoDay(day + 3));
                o.text(7, fmt("%u", 1 + w.number(3)));
                o.integer(8, qint64(500 + w.number(5000)) * 100);
                o.text(9, company);
                o.text(10, street);
                o.text(11, city);
                o.text(12, "OR");
                o.text(13, zip);
                o.text(14, "USA");
                o.integer(15, sub);
                o.integer(16, sub / 20);
                o.integer(17, sub + sub / 20);
                if (!o.run())
                    return false;
            }
        }
    }
    return c.commit();
}

// Fills TblProducts with rows items: names in random order, quantities with
// fractions now and then, prices in cents.
inline bool fillProducts(data::Connection& c, int rows)
{
    if (!c.begin())
        return false;
    // A generator of its own keeps the items the same whatever the customer fill has drawn.
    Words w(4711);
    Insert s(c.handle(), "INSERT INTO TblProducts (Item, Description, Quantity, Price, ItemID1) VALUES (?,?,?,?,?)");
    for (int i = 1; i <= rows; ++i) {
        s.text(1, fmt("%s %s item %d", w.pick(kFirst), w.pick(kSecond), (i * 7919) % 1000003));
        s.text(2, fmt("%s, kept at %s, shelf %u", w.pick(kSecond), w.pick(kCities), w.number(400)));
        // Three rows in four get a whole quantity from 0 to 199, the rest a number of quarters up
        // to 199.75; a draw of 7 gives 1.75. It is bound through st directly, as Insert has no
        // method for doubles.
        sqlite3_bind_double(s.st, 3, w.number(4) ? double(w.number(200)) : w.number(800) / 4.0);
        s.integer(4, qint64(100 + w.number(200000)) * 100);
        s.text(5, fmt("%d", i));
        if (!s.run())
            return false;
    }
    return c.commit();
}

} // namespace vh::bench
