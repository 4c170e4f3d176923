/*
 * Composes each invoice on a wide form of 96 lines by 175 columns from fixed positions plus a
 * layout description handed to the shared item printer. The family runner calls back with one
 * invoice, for which a short-lived object prints header, instalments, items, closing blocks and
 * stub in that order. The item printer repeats the header and stub through callbacks when it needs
 * them, and returns the freight type and page count that the closing blocks depend on. The row
 * reached by the instalments passes to the items through a member, so the instalments must be
 * printed first.
 */
#include "layouts/outgoing/U_Torvanic.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/outgoing/U_Leiaute_Plemarok.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo {

using namespace vcl;
using namespace leiaute;

namespace {

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

// Builds the positions the shared item printer works with. The asterisk marks lie on rows 60, 63,
// 67, 69 and 72, the rows Fecho fills, so moving a foot field there means moving its mark as well.
TFormaPlemarok Forma() {
    TFormaPlemarok m;
    m.n = 20;
    m.antesDoPrimeiro = 31;
    m.itens.estilo = 0;
    m.itens.codigo = 1;
    m.itens.descricao = 11;
    m.itens.peso = 69;
    m.itens.classificacao = 87;
    m.itens.situacao = 93;
    m.itens.unidade = 100;
    m.itens.quantidade = 103;
    m.itens.unitario = 122;
    m.itens.total = 145;
    m.itens.aliquota = 160;
    m.itens.observacao = 2;
    m.itens.estiloObservacao = comp20;
    m.itens.valorTexto = 65;
    m.itens.lacre = 11;
    m.itens.desconto = 2;
    // Two rows by five columns give ten marks; the list below adds fifteen of uneven position and
    // width.
    for (int l : {60, 63})
        for (int c : {3, 40, 77, 115, 145}) m.asteriscos.push_back(Asteriscos(l, c, 10));
    for (const TCampoAsterisco& a :
         {Asteriscos(67, 3, 20), Asteriscos(67, 89, 2), Asteriscos(67, 105, 10), Asteriscos(67, 124, 2),
          Asteriscos(67, 135, 10), Asteriscos(69, 3, 20), Asteriscos(69, 75, 20), Asteriscos(69, 124, 2),
          Asteriscos(69, 135, 10), Asteriscos(72, 3, 2), Asteriscos(72, 30, 10), Asteriscos(72, 45, 10),
          Asteriscos(72, 75, 10), Asteriscos(72, 105, 10), Asteriscos(72, 150, 10)})
        m.asteriscos.push_back(a);
    // The same place where Fecho prints the page count on the last page, so the two must move
    // together.
    m.folha = {89, 153};
    m.folhaComPalavras = false;
    return m;
}

// Holds references into the invoice it is given and owns nothing, so it must not outlive the
// callback that creates it.
class TNotaTorvanic {
public:
    explicit TNotaTorvanic(TNotaSegundaFamilia& n) : n_(n), rd_(n.rd), f_(n.f), nota_(n.nota) {}
    void Compoe();

private:
    void Cabecalho(bool primeira);
    void Parcelas();
    void Fecho(const QString& tipoFrete, int paginas);
    void Canhoto();
    QString Valor(double v) { return f_.RetRec(Moeda(v), 10); }

    TNotaSegundaFamilia& n_;
    TRDprint& rd_;
    TF_Nota_Faturada& f_;
    TDataSet* nota_;
    // Row of the instalment block, set by Parcelas and then read by Compoe when it starts the
    // items.
    int linha_ = 0;
};

// Runs for the first page and again, through the item printer's callback, for continued ones. The
// flag changes only the document text of a foreign customer.
void TNotaTorvanic::Cabecalho(bool primeira) {
    const bool estrangeiro = Txt(nota_, "tipo_pessoa") == QLatin1String("E");
    rd_.Imp(4, 110, QStringLiteral("XX"));
    rd_.Imp(4, 155, Picture("000000", n_.numero));
    rd_.Imp(11, 2, Txt(nota_, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    rd_.Imp(11, 62, Cfop(Txt(nota_, "CODIGO_NATUREZA_OPERACAO")));
    rd_.Imp(15, 2, Txt(nota_, "NOME_CLIENTE"));
    // The form's own text for a foreign customer on the first page, kept as it is.
    rd_.Imp(15, 110, !estrangeiro ? CpfCnpj(Txt(nota_, "CGC_CLIENTE"), Txt(nota_, "tipo_pessoa"))
                     : primeira   ? QStringLiteral("00.000.000/0000-0        0")
                                  : QStringLiteral("00.000.000/0000-00"));
    rd_.Imp(15, 151, Data(nota_, "DATA_EMISSAO"));
    rd_.Imp(17, 2, Txt(nota_, "ENDERECO_CLIENTE"));
    rd_.Imp(17, 90, Txt(nota_, "BAIRRO_CLIENTE"));
    rd_.Imp(17, 130, Txt(nota_, "CEP_CLIENTE"));
    rd_.Imp(17, 151, Data(nota_, "DATA_SAIDA"));
    rd_.Imp(20, 2, Txt(nota_, "CIDADE_CLIENTE"));
    rd_.Imp(20, 75, Txt(nota_, "FONE_CLIENTE"));
    rd_.Imp(20, 103, Txt(nota_, "UF_CLIENTE"));
    rd_.Imp(20, 115, estrangeiro ? QStringLiteral("ISENTO") : Txt(nota_, "INSCRICAO_ESTADUAL_CLIENTE"));
    // Server time read at each call, so it is the time of printing and not a stored exit time.
    rd_.Imp(20, 152, FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()));
}

void TNotaTorvanic::Parcelas() {
    TQuery* fatura = AbreFatura(f_, nota_);
    linha_ = 25;
    // Instalments fill a row left to right, and the row advances only after the right one. Three
    // of them take 25 left, 25 right and 26 left, leaving linha_ at 26; two also leave it at 26.
    bool direita = false;
    for (fatura->First(); !fatura->Eof(); fatura->Next()) {
        rd_.Imp(linha_, direita ? 120 : 52, AlinhaDireita(Moeda(Num(fatura, "valor")), 10));
        rd_.Imp(linha_, direita ? 149 : 90, Data(fatura, "data_vencimento"));
        if (direita) ++linha_;
        direita = !direita;
    }
}

void TNotaTorvanic::Fecho(const QString& tipoFrete, int paginas) {
    // Both calls come before the freight test below, which reads Q_Parametros and Q_Frete.
    ReabreParametros(f_);
    AbreFrete(f_, nota_, tipoFrete);
    rd_.Imp(60, 3, Valor(Num(nota_, "BASE_ICMS")));
    rd_.Imp(60, 40, Valor(Num(nota_, "IMPOSTO_ICMS")));
    rd_.Imp(60, 145, Valor(Num(nota_, "total_produtos")));
    // The freight is replaced by 0,00 only if the parameter is 0 and the freight type is not 1.
    // With parameter 0 and type 1, or with any other parameter value, the stored amount prints.
    const bool semFrete = Num(f_.Q_Parametros, "imprime_frete_nota") == 0 && Txt(f_.Q_Frete, "tipo_frete") != QLatin1String("1");
    rd_.Imp(63, 3, semFrete ? AlinhaDireita(QStringLiteral("0,00"), 10) : Valor(Num(nota_, "frete")));
    rd_.Imp(63, 40, Valor(Num(nota_, "despesas_acessorias")));
    rd_.Imp(63, 110, Valor(Num(nota_, "VALOR_TOTAL_IPI")));
    rd_.Imp(63, 145, Valor(Num(nota_, "valor_total")));
    rd_.Imp(67, 2, Txt(nota_, "razao_social_transportadora"));
    rd_.Imp(67, 89, Txt(nota_, "tipo_frete"));
    rd_.Imp(67, 105, Txt(nota_, "PLACA_VEICULO"));
    rd_.Imp(67, 135, DocumentoTransportadora(nota_));
    rd_.Imp(69, 2, Txt(nota_, "endereco_transportadora"));
    rd_.Imp(69, 75, Txt(nota_, "cidade_transportadora"));
    rd_.Imp(69, 124, Txt(nota_, "uf_transportadora"));
    const QString inscricao = Txt(nota_, "inscricao_estadual_transp");
    // An empty registration or a plain 0 leaves the field blank.
    if (!inscricao.isEmpty() && inscricao != QLatin1String("0")) rd_.Imp(69, 135, inscricao);
    rd_.Imp(72, 6, Txt(nota_, "quantidade_volumes"));
    rd_.Imp(72, 30, Txt(nota_, "especie_volumes"));
    rd_.Imp(72, 50, Txt(nota_, "marca"));
    // The gross weight prints for foreign customers only; the net weight below prints for
    // everyone.
    if (Txt(nota_, "tipo_pessoa") == QLatin1String("E"))
        rd_.Imp(72, 90, f_.RetRec(Picture("###.00", Num(nota_, "peso_bruto")), 10));
    rd_.Imp(72, 150, f_.RetRec(Picture("###.00", Num(nota_, "peso_liquido")), 10));
    // Fecho runs after the last item, so the current page is the last one and the count stands on
    // both sides of the slash. A single-page invoice gets no mark.
    if (paginas > 1) rd_.Imp(89, 153, Folha2(paginas) + QStringLiteral(" / ") + Folha2(paginas));
    // The classification list starts one row lower on a continued invoice. At most eight entries
    // print, so it ends at row 84 or 85.
    int linha = paginas > 1 ? 78 : 77;
    const QStringList lista = ClassificacoesPlemarok(nota_);
    for (int i = 0; i < lista.size() && i < 8; ++i) rd_.Imp(linha++, 2, lista.at(i));
}

void TNotaTorvanic::Canhoto() {
    rd_.Imp(90, 80, Txt(nota_, "nome_fantazia"));
    rd_.Imp(90, 132, Txt(nota_, "PLACA_VEICULO"));
    rd_.Imp(90, 151, Picture("000000", n_.numero));
}

void TNotaTorvanic::Compoe() {
    // Built on the first invoice and reused, which works because nothing in it depends on the
    // invoice.
    static const TFormaPlemarok forma = Forma();
    Cabecalho(true);
    const bool suframa = SuframaValida(nota_);
    Parcelas();
    // The two callbacks redraw header and stub around the item printer's page changes; the final
    // stub is printed below, after Fecho.
    const TItensPlemarok itens = ImprimeItensPlemarok(
        n_, f_.Q_Item_Nota_Geral, forma, suframa, linha_, [this] { Cabecalho(false); }, {}, [this] { Canhoto(); });
    Fecho(itens.tipoFrete, itens.paginas);
    Canhoto();
}

} // namespace

void Impressao_Nota_Saida_Torvanic(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMembroSegundaFamilia membro =
        MembroPlemarok({.linhas = 96, .colunas = 175, .linhasPorPolegada = 8, .cpp = 20, .spooler = true}, false);
    ExecutaSegundaFamilia(F_Nota_Faturada, membro, [](TNotaSegundaFamilia& n) { TNotaTorvanic(n).Compoe(); });
}

} // namespace kaldo
