// The full-page certificate and guide layouts: one routine over a table of
// positions per member and page kind (product rows, remark and filler lines,
// a footer of the page's own totals on every page), and the pieces the Plunt
// guide shares with it (edible check, remark lines, footer writer).
#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace vcl {
class TRDprint;
}

namespace kaldo {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// One page kind of a member: where its product rows, remark and filler lines
// and the twenty footer items go.
struct TPaginaInteira {
    int Primeira = 16;          // first product line
    int Linhas = 18;            // product rows a page
    int Largura = 120;          // remark (and filler) line width
    int Descricao = 8, Peso = 80, Quantidade = 103, Volume = 122, Observacao = 8;
    std::array<std::pair<int, int>, 20> Rodape{};   // items 1 to 20: line, column
    // Columns a footer that ends a page inside the product loop uses instead
    // (item number, column).
    std::vector<std::pair<int, int>> ColunasQuebra;
};

struct TMembroPaginaInteira {
    QString PrimeiraLinhaSql;   // first line of the edible check
    TPaginaInteira Comestivel, NaoComestivel;
    QString Firma = QStringLiteral("NASTREL");
    bool SerieUmComoTres = false;   // series "1" prints as "3"
    bool XisSemHoraLacre = false;   // "XXXXXX" for a zero seal time
    bool AnoDoisDigitos = false;
    bool PaginaPropria = false;     // sets 48 lines at 8 lpi before its check
};

void ImprimeLeiautePaginaInteira(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroPaginaInteira& m);

// A page kind: first line, rows, remark width, the columns of description,
// weight, quantity, kind of volume and remark, and the footer's places.
TPaginaInteira PaginaInteira(int primeira, int linhas, int largura, std::array<int, 5> colunas,
                             const std::array<std::pair<int, int>, 20>& rodape);

// The certificates' geometries A to E (first line and rows as the Nastrel
// member's; a member changes them where its table says).
TPaginaInteira GeometriaCertificado(char geometria);

// ---------------------------------------------------------------- shared pieces

inline const QString kComestivelSql = QStringLiteral("SELECT DISTINCT COALESCE(PROD.COMESTIVEL,0) COMESTIVEL ");

// The edible check with its first line: COMESTIVEL of the first row (an
// invoice with both kinds counts as edible). Without rows: the message and a
// silent abort.
int ComestivelDaNota(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const QString& primeiraLinha);

// The remark of Memo1, trimmed and cut to eight lines of its width; handed
// out a line at a time.
class TObservacaoCertificado {
public:
    TObservacaoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, int largura);
    void Le();                      // (again) from Memo1
    int Linhas() const { return linhas_; }   // k, from the first reading
    bool Vazia() const { return texto_.isEmpty(); }
    QString Proxima();              // the next line; empty once used up

private:
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
    int largura_;
    int linhas_ = 0;
    QString texto_;
};

struct TItemRodape {
    int Linha = 0, Coluna = 0;
    QString Texto;
    bool Imprime = true;
    bool Normal = false;   // `normal`, else `comp17`
};
void ImprimeRodape(vcl::TRDprint* rd, const std::vector<TItemRodape>& itens);

// The footer texts both routines print (seal time empty when zero).
QString PesoRodape(double peso);
QString QuantidadeRodape(double quantidade);
QString TemperaturaRodape(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F);
bool TemperaturaImprime(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F);
QString TransporteRodape(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F);
QString HoraLacreRodape(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F);
QString MesRodape();

} // namespace kaldo
