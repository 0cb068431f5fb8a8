// The screens' layers of answers: each passes what it does not ask on to the
// one below it, and comes off in any order without leaving a freed layer in
// w.decisoes or in the chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/decisions.h"
#include "shell/world.h"

using namespace vz;

namespace {

// Answers the dismissal notice by writing down its name.
class Anota : public DecisoesEncadeadas {
public:
    Anota(std::string nome, std::vector<std::string>& log)
        : DecisoesEncadeadas(nullptr), nome_(std::move(nome)), log_(log) {}
    void demissao(World& w, const AvisoDemissao& a) override {
        log_.push_back(nome_);
        DecisoesEncadeadas::demissao(w, a);
    }

private:
    std::string nome_;
    std::vector<std::string>& log_;
};

// The desktop's base answers, not a layer.
class Base : public HeadlessDecisions {
public:
    std::vector<std::string>* log = nullptr;
    void demissao(World&, const AvisoDemissao&) override { log->push_back("base"); }
};

}  // namespace

TEST(CamadasDeDecisoes, LayersPassQuestionsDownAndComeOffInAnyOrder) {
    // Which layers are taken off (by index, in that order) and who then
    // hears a question, top first.
    struct Caso {
        const char* nome;
        std::vector<int> tiradas;
        std::vector<std::string> ouvem;
    };
    const std::vector<Caso> casos = {
        {"all on", {}, {"c", "b", "a", "base"}},
        {"last on first off", {2, 1}, {"a", "base"}},
        {"the middle one off", {1}, {"c", "a", "base"}},
        {"the first on off first (a screen freed after its successor)", {0}, {"c", "b", "base"}},
        {"bottom, then top", {0, 2}, {"b", "base"}},
        {"every one, in the order put on", {0, 1, 2}, {"base"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        World w;
        std::vector<std::string> log;
        Base base;
        base.log = &log;
        w.decisoes = &base;
        {
            CamadaDecisoes camadas[3];
            const char* nomes[3] = {"a", "b", "c"};
            for (int k = 0; k < 3; ++k)
                camadas[k].instala(w, std::make_unique<Anota>(nomes[k], log));
            for (int k : c.tiradas) {
                camadas[k].remove();
                EXPECT_FALSE(camadas[k].instalada());
            }
            decisoes(w).demissao(w, AvisoDemissao{});
            EXPECT_EQ(log, c.ouvem);
        }
        // The owners gone, the base answers alone.
        EXPECT_EQ(w.decisoes, &base);
    }
}

TEST(CamadasDeDecisoes, AnOwnerDestroyedBeforeTheLayerOverItLeavesNoFreedLayer) {
    World w;
    std::vector<std::string> log;
    auto primeira = std::make_unique<CamadaDecisoes>();
    primeira->instala(w, std::make_unique<Anota>("primeira", log));
    CamadaDecisoes segunda;
    segunda.instala(w, std::make_unique<Anota>("segunda", log));
    primeira.reset();  // its layer is freed: the second now passes on to none
    decisoes(w).demissao(w, AvisoDemissao{});
    EXPECT_EQ(log, std::vector<std::string>{"segunda"});
    segunda.remove();
    EXPECT_EQ(w.decisoes, nullptr);
}
