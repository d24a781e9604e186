// Build-time tool: creates an SQLite database file from an SQL script.
//   make_rdb <script.sql> <output.rdb>
// The output is written afresh (an existing file is replaced).

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_rdb <script.sql> <output.rdb>\n");
        return 2;
    }
    // Binary mode hands the script's bytes to SQLite without line-end conversion.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_rdb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream script;
    script << in.rdbuf();

    // The database is built beside the target and renamed at the end, so a failing script leaves
    // an existing output untouched.
    const std::string tmp = std::string(argv[2]) + ".tmp";
    // SQLite would open a leftover temporary file with its old tables, and the script would then
    // run on top of them.
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "make_rdb: cannot create %s\n", tmp.c_str());
        return 1;
    }
    char* err = nullptr;
    if (sqlite3_exec(db, script.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "make_rdb: %s: %s\n", argv[1], err ? err : "error");
        sqlite3_free(err);
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }
    // Closing first releases the file before it is renamed.
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "make_rdb: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
