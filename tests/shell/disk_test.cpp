// The file-system helpers under the data files, the settings file and the
// saves: what may be read, how files are replaced, which names may meet a path.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "shell/club_record.h"
#include "shell/disk.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/team_files.h"
#include "shell/world.h"
#include "tests/support/file_fixtures.h"

using namespace vz;
using vzt::Pasta;
namespace fs = std::filesystem;

// Only a regular file is read, and only one within the caller's limit: a
// folder, a device or a pipe with no writer is refused at once, and a huge
// (sparse) file before any of it is read or allocated.
TEST(Disco, OnlyRegularFilesWithinTheLimitAreRead) {
    Pasta p;
    fs::create_directory(p / "pasta");
    ASSERT_EQ(::mkfifo((p / "cano").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", p / "zero");
    vzt::gravabytes(p / "dez", std::vector<uint8_t>(10, 7));
    fs::resize_file(p / "dez", 10);
    vzt::gravabytes(p / "enorme", {});
    fs::resize_file(p / "enorme", uintmax_t{2} << 30);  // 2 GiB, sparse
    fs::create_symlink(p / "dez", p / "link");

    struct Caso {
        const char* nome;
        size_t limite;
        disk::Lido esperado;
        size_t tamanho;
    } casos[] = {
        {"falta", 100, disk::Lido::naoexiste, 0},  {"falta/x", 100, disk::Lido::naoexiste, 0},
        {"pasta", 100, disk::Lido::naoregular, 0}, {"cano", 100, disk::Lido::naoregular, 0},
        {"zero", 100, disk::Lido::naoregular, 0},  {"enorme", 1000, disk::Lido::grande, 0},
        {"dez", 9, disk::Lido::grande, 0},         {"dez", 10, disk::Lido::ok, 10},
        {"link", 10, disk::Lido::ok, 10},
    };
    vzt::LimiteDeTempo limite(20);
    for (const Caso& c : casos) {
        std::vector<uint8_t> dados{1, 2, 3};
        EXPECT_EQ(disk::learquivo(p / c.nome, dados, c.limite), c.esperado) << c.nome;
        EXPECT_EQ(dados.size(), c.tamanho) << c.nome;
    }
    // The first bytes of a file of any size; nothing of anything else.
    std::vector<uint8_t> dados;
    EXPECT_TRUE(disk::lerinicio(p / "enorme", dados, 5));
    EXPECT_EQ(dados, std::vector<uint8_t>(5, 0));
    EXPECT_TRUE(disk::lerinicio(p / "dez", dados, 50));
    EXPECT_EQ(dados.size(), 10u);
    for (const char* nome : {"pasta", "cano", "zero", "falta"})
        EXPECT_FALSE(disk::lerinicio(p / nome, dados, 5)) << nome;
}

// A name is refused only for what could leave the folder or break a path:
// "." and "..", separators and control characters. Dots inside a name are
// ordinary, and such a name saves, loads and is removed like any other.
TEST(Disco, OnlyNamesThatLeaveTheFolderAreRefused) {
    struct Caso {
        const char* nome;
        bool seguro;
    } casos[] = {
        {"my..save.s11", true}, {"..a", true},   {"a..", true},    {"...", true},
        {".oculto", true},      {"", false},     {".", false},     {"..", false},
        {"a/b", false},         {"../a", false}, {"a\\b", false},  {"a\x01", false},
        {"a\x7F", false},       {"a\tb", false}, {"ab..cd", true},
    };
    for (const Caso& c : casos) EXPECT_EQ(disk::nomeseguro(c.nome), c.seguro) << c.nome;

    Pasta p;
    World w;
    EXPECT_EQ(escolhenomesave(w, p.caminho, "my..save", false), NomeSave::definido);
    EXPECT_EQ(w.geral.nomesave.utf8(), "my..save.s11");
    vzt::fixtures({"save '" + p / "my..save.s11" + "'"});
    World carregado;
    EXPECT_EQ(carregajogo(carregado, p.caminho, "my..save.s11").resultado, Carregou::carregado);
    EXPECT_EQ(salvajogo(carregado, p.caminho).resultado, Salvou::salvo);
    EXPECT_TRUE(previajogo(p.caminho, "my..save.s11").has_value());
    EXPECT_TRUE(apagasave(p.caminho, "my..save.s11"));
    EXPECT_FALSE(fs::exists(p / "my..save.s11"));
}

// The temporary file of a safe write has a short name of its own: a file
// whose name is as long as the system allows can still be written, and
// replaced, and nothing is left beside it.
TEST(Disco, TheLongestValidNameCanBeWrittenAndReplaced) {
    Pasta p;
    const std::string nome(255, 'a');
    const std::string caminho = p / nome;
    std::string erro;
    ASSERT_TRUE(disk::gravaseguro(caminho, "um", 2, false, &erro)) << erro;
    ASSERT_TRUE(disk::gravaseguro(caminho, "dois", 4, false, &erro)) << erro;
    EXPECT_EQ(vzt::bytesde(caminho), (std::vector<uint8_t>{'d', 'o', 'i', 's'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(p.caminho), {}), 1);
}

// A replaced file keeps its permissions, and a link keeps pointing at the
// file it named, which holds the new bytes.
TEST(Disco, AReplacedFileKeepsItsModeAndItsLink) {
    Pasta p;
    const std::string arquivo = p / "privado";
    vzt::gravabytes(arquivo, {1});
    ::chmod(arquivo.c_str(), 0600);
    ASSERT_TRUE(disk::gravaseguro(arquivo, "x", 1));
    EXPECT_EQ(vzt::modo(arquivo), 0600u);

    fs::create_directory(p / "real");
    vzt::gravabytes(p / "real/alvo", {1});
    fs::create_symlink(p / "real/alvo", p / "atalho");
    ASSERT_TRUE(disk::gravaseguro(p / "atalho", "novo", 4));
    EXPECT_TRUE(fs::is_symlink(p / "atalho"));
    EXPECT_EQ(vzt::bytesde(p / "real/alvo").size(), 4u);
}

// Only a regular file that may be written is replaced. A pipe, a device (also
// through a link) or a file the user made read-only is refused with a reason
// and stays exactly as it was, with nothing left beside it.
TEST(Disco, OnlyAWritableRegularFileIsReplaced) {
    struct Caso {
        const char* nome;
        std::function<bool(const std::string&)> prepara;  // false: cannot be made here
    } casos[] = {
        {"a pipe", [](const std::string& c) { return ::mkfifo(c.c_str(), 0644) == 0; }},
        {"a link to a pipe",
         [](const std::string& c) {
             return ::mkfifo((c + ".cano").c_str(), 0644) == 0 &&
                    ::symlink((c + ".cano").c_str(), c.c_str()) == 0;
         }},
        // A null device of the test's own (only root may make one).
        {"a device",
         [](const std::string& c) {
             return ::mknod(c.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         }},
        {"a folder", [](const std::string& c) { return ::mkdir(c.c_str(), 0755) == 0; }},
        // A link to nothing: what it names is not made, the link stays.
        {"a link to nothing",
         [](const std::string& c) { return ::symlink((c + ".nada").c_str(), c.c_str()) == 0; }},
        {"a read-only file",
         [](const std::string& c) {
             vzt::gravabytes(c, {1, 2, 3});
             return ::chmod(c.c_str(), 0444) == 0;
         }},
    };
    vzt::LimiteDeTempo limite(20);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        const std::string alvo = p / "alvo.s11";
        if (!c.prepara(alvo)) {
            std::printf("skipped: %s cannot be made here\n", c.nome);
            continue;
        }
        const auto antes = fs::status(alvo);
        const auto nomes = std::distance(fs::directory_iterator(p.caminho), {});
        std::string erro;
        disk::Falha falha = disk::Falha::nenhuma;
        EXPECT_FALSE(disk::gravaseguro(alvo, "novo", 4, false, &erro, &falha));
        // The reason in the user's words; the caller names the file.
        EXPECT_EQ(falha, std::string(c.nome) == "a read-only file" ? disk::Falha::somenteleitura
                                                                   : disk::Falha::naoregular);
        EXPECT_EQ(erro, disk::motivofalha(falha));
        EXPECT_EQ(fs::status(alvo).type(), antes.type());
        EXPECT_EQ(fs::is_symlink(alvo), std::string(c.nome).find("link") != std::string::npos);
        EXPECT_EQ(fs::status(alvo).permissions(), antes.permissions());
        if (fs::is_regular_file(alvo)) {
            EXPECT_EQ(vzt::bytesde(alvo).size(), 3u);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(p.caminho), {}), nomes);
    }
    // A career saved over a read-only file gets the game's message, naming
    // the file.
    Pasta p;
    World w;
    w.geral.versao = kVersaoFormato;
    w.geral.tipo = 1;
    w.geral.temporada = 2;
    w.geral.dia = 35;
    w.geral.numtimes = 20;
    w.times.resize(20);
    w.tecnicos.resize(20);
    w.jogadores.resize(200);
    w.geral.nomesave.setUtf8("fixo.s11");
    vzt::gravabytes(p / "fixo.s11", {9});
    ::chmod((p / "fixo.s11").c_str(), 0444);
    const ResultadoSalvar r = salvajogo(w, p.caminho);
    EXPECT_EQ(r.resultado, Salvou::erro);
    EXPECT_EQ(r.mensagem, kMsgErroSalvar);
    EXPECT_EQ(r.detalhe, "O arquivo " + p / "fixo.s11" +
                             " não foi gravado: o arquivo salvo é somente leitura.");
    EXPECT_EQ(vzt::bytesde(p / "fixo.s11"), std::vector<uint8_t>{9});
}

// A file replaced by the administrator stays its owner's, with its mode: the
// user's next save over it is not refused.
TEST(Disco, AReplacedFileKeepsItsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator writes over another's file";
    Pasta p;
    const std::string arquivo = p / "dela.s11";
    vzt::gravabytes(arquivo, {1});
    ASSERT_EQ(::chown(arquivo.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(arquivo.c_str(), 0640), 0);
    ASSERT_TRUE(disk::gravaseguro(arquivo, "novo", 4));
    struct stat st;
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(vzt::bytesde(arquivo).size(), 4u);
}

// A user who may write another's file (in a folder open to them) replaces it
// with a file of their own: the change of owner is refused, the save goes
// on, and the old owner's set-id bits are not given to the new file.
TEST(Disco, AnotherUsersFileReplacedByAnOrdinaryUserIsTheirsWithoutSetIdBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to make the other's file";
    Pasta p;
    const std::string arquivo = p / "dele.s11";
    vzt::gravabytes(arquivo, {1});
    ASSERT_EQ(::chmod(p.caminho.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(arquivo.c_str(), 06666), 0);
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(disk::gravaseguro(arquivo, "novo", 4) ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    struct stat st;
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(vzt::bytesde(arquivo).size(), 4u);
}

// A writer killed half-way (here stopped by a file-size limit) leaves its
// temporary file behind; the next write in that folder removes it, while
// the file of a writer still at work (it holds its lock) and files of other
// names stay.
TEST(Disco, TheNextWriteRemovesTheTemporaryFilesOfDeadWriters) {
    Pasta p;
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        struct rlimit lim = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const std::vector<uint8_t> grande(1 << 20, 7);
        disk::gravaseguro(p / "morto.s11", grande.data(), grande.size());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    auto temporarios = [&] {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(p.caminho)) {
            const std::string n = e.path().filename().string();
            if (n.size() == 23 && n.rfind(".vz", 0) == 0) r.push_back(n);
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    ASSERT_EQ(temporarios().size(), 1u);
    EXPECT_FALSE(fs::exists(p / "morto.s11"));

    // One of a writer at work: created and locked by this process.
    const std::string vivo = p / ".vz00000001ffffffff.tmp";
    const int fd = ::open(vivo.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    vzt::gravabytes(p / ".vzoutro.tmp", {1});
    vzt::gravabytes(p / "notas.tmp", {1});

    ASSERT_TRUE(disk::gravaseguro(p / "novo.s11", "x", 1));
    EXPECT_EQ(temporarios(), std::vector<std::string>{".vz00000001ffffffff.tmp"});
    EXPECT_TRUE(fs::exists(p / ".vzoutro.tmp"));
    EXPECT_TRUE(fs::exists(p / "notas.tmp"));
    ::close(fd);  // its writer is gone now
    EXPECT_EQ(disk::limpatemporarios(p.caminho), 1);
    EXPECT_TRUE(temporarios().empty());
}

// A file written by parts holds the parts one after the other, whatever
// their number (more than one call of the system takes) and sizes, the empty
// ones adding nothing.
TEST(Disco, AFileWrittenByPartsHoldsThemInOrder) {
    Pasta p;
    std::vector<std::vector<uint8_t>> pedacos;
    std::vector<disk::Trecho> trechos;
    std::vector<uint8_t> esperado;
    for (int i = 0; i < 2500; ++i) {
        // Sizes 0, 1, 2, ... 12, and now and then one of 70 000 bytes.
        const size_t n = i % 97 == 5 ? 70000 : static_cast<size_t>(i % 13);
        pedacos.emplace_back(n);
        for (size_t k = 0; k < n; ++k) pedacos.back()[k] = static_cast<uint8_t>(i * 31 + k);
    }
    for (const auto& pedaco : pedacos) {
        trechos.push_back({pedaco.data(), pedaco.size()});
        esperado.insert(esperado.end(), pedaco.begin(), pedaco.end());
    }
    std::string erro;
    ASSERT_TRUE(disk::gravasegurotrechos(p / "partes.s11", trechos, false, &erro)) << erro;
    EXPECT_EQ(vzt::bytesde(p / "partes.s11"), esperado);
    ASSERT_TRUE(disk::gravasegurotrechos(p / "vazio.s11", {}, false, &erro)) << erro;
    EXPECT_TRUE(vzt::bytesde(p / "vazio.s11").empty());
}

// A disk that fills up half-way through the parts (here a file-size limit
// whose signal is ignored, so the write fails as on a full disk): the write
// reports the error, the old file keeps every byte and nothing is left
// beside it.
TEST(Disco, AFullDiskHalfWayThroughThePartsKeepsTheOldFile) {
    Pasta p;
    const std::string alvo = p / "carreira.s11";
    const std::vector<uint8_t> antigo(3000, 9);
    vzt::gravabytes(alvo, antigo);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim = {10000, RLIM_INFINITY};
        ::getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = 10000;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const std::vector<uint8_t> a(6000, 1), b(6000, 2), c(6000, 3);
        const disk::Trecho trechos[] = {
            {a.data(), a.size()}, {b.data(), b.size()}, {c.data(), c.size()}};
        std::string erro;
        disk::Falha falha = disk::Falha::nenhuma;
        const bool gravou = disk::gravasegurotrechos(alvo, trechos, false, &erro, &falha);
        ::_exit(!gravou && falha == disk::Falha::discocheio && erro == "o disco está cheio" ? 0
                                                                                            : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(vzt::bytesde(alvo), antigo);
    EXPECT_EQ(std::distance(fs::directory_iterator(p.caminho), {}), 1);
}
