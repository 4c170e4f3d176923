/*
 * Prints an invoice on a continuous form by writing its fields at fixed line and column positions.
 * The second-family runner hands over a note, and Compoe prints the heading, instalments, item
 * pages, tax line, remarks, closing block, classifications and stub in that order. The order
 * matters because linha_ is a shared cursor: the instalments leave it where the item printer is
 * told to start from, and the remarks leave it where the classifications begin. The item printer
 * calls back for the heading, the authorisation text and the stub, and returns the freight type
 * and page count that the closing block needs.
 */
#include "layouts/outgoing/U_Plemarok.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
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

const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

QString Picture(const char* picture, double valor) { return FormatFloat(QString::fromLatin1(picture), valor); }

// The positions here and those in TNotaPlemarok describe the same sheet and must be changed
// together.
TFormaPlemarok Forma() {
    TFormaPlemarok m;
    m.n = 11;
    m.antesDoPrimeiro = 24;
    m.itens.estilo = comp12;
    m.itens.codigo = 2;
    m.itens.descricao = 8;
    m.itens.natureza = 31;
    m.itens.classificacao = 36;
    m.itens.situacao = 40;
    m.itens.unidade = 44;
    m.itens.quantidade = 45;
    m.itens.unitario = 55;
    m.itens.total = 65;
    m.itens.aliquota = 76;
    m.itens.regraKg = true;
    m.itens.observacao = 2;
    m.itens.estiloObservacao = comp17;
    m.itens.valorTexto = 65;
    m.itens.lacre = 8;
    m.itens.desconto = 8;
    for (int l : {47, 49})
        for (int c : {2, 20, 36, 50, 67}) m.asteriscos.push_back(Asteriscos(l, c, 10));
    for (const TCampoAsterisco& a :
         {Asteriscos(52, 2, 20), Asteriscos(52, 53, 10), Asteriscos(52, 63, 2), Asteriscos(52, 67, 10),
          Asteriscos(54, 2, 20), Asteriscos(54, 44, 20), Asteriscos(54, 63, 2), Asteriscos(54, 67, 10),
          Asteriscos(56, 2, 2), Asteriscos(56, 15, 10), Asteriscos(56, 33, 10), Asteriscos(56, 44, 10),
          Asteriscos(56, 57, 10), Asteriscos(56, 71, 10)})
        m.asteriscos.push_back(a);
    // Fecho writes the sheet number of a multi-page invoice at this same line and column.
    m.folha = {65, 13};
    m.folhaComPalavras = true;
    return m;
}

class TNotaPlemarok {
public:
    // Keeps references into the note and copies nothing, so the object must not outlive n; the
    // entry point creates it and uses it within one expression.
    explicit TNotaPlemarok(TNotaSegundaFamilia& n) : n_(n), rd_(n.rd), f_(n.f), nota_(n.nota) {}
    void Compoe();

private:
    void Cabecalho(bool primeira);
    void Parcelas();
    void Observacoes();
    void Fecho(const QString& tipoFrete, int paginas);
    void Classificacoes(int paginas);
    void Canhoto();
    QString Valor(double v) { return f_.RetRec(Moeda(v), 10); }

    TNotaSegundaFamilia& n_;
    TRDprint& rd_;
    TF_Nota_Faturada& f_;
    TDataSet* nota_;
    // Print line carried from one section to the next; Parcelas and Observacoes set it to their
    // own start.
    int linha_ = 0;
};

// On continuation pages primeira is false, and the time and the fiscal seal text are left out. A
// foreign customer (type E) gets a zero-filled document number and ISENTO in place of the stored
// registrations.
void TNotaPlemarok::Cabecalho(bool primeira) {
    const bool estrangeiro = Txt(nota_, "tipo_pessoa") == QLatin1String("E");
    rd_.Imp(6, 52, QStringLiteral("XX"));
    rd_.ImpF(6, 70, Picture("000000", n_.numero), expandido);
    rd_.ImpF(11, 2, Txt(nota_, "DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    rd_.ImpF(11, 28, Cfop(Txt(nota_, "CODIGO_NATUREZA_OPERACAO")), comp20);
    rd_.ImpF(14, 2, Txt(nota_, "NOME_CLIENTE").left(94), comp17);
    rd_.Imp(14, 53, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                : CpfCnpj(Txt(nota_, "CGC_CLIENTE"), Txt(nota_, "tipo_pessoa")));
    rd_.Imp(14, 73, Data(nota_, "DATA_EMISSAO"));
    rd_.ImpF(16, 2, Txt(nota_, "ENDERECO_CLIENTE").left(77), comp17);
    rd_.ImpF(16, 49, Txt(nota_, "BAIRRO_CLIENTE").left(23), comp17);
    rd_.Imp(16, 62, Txt(nota_, "CEP_CLIENTE"));
    rd_.Imp(16, 73, Data(nota_, "DATA_SAIDA"));
    rd_.Imp(18, 2, Txt(nota_, "CIDADE_CLIENTE"));
    rd_.ImpF(18, 38, Txt(nota_, "FONE_CLIENTE"), comp17);
    rd_.Imp(18, 49, Txt(nota_, "UF_CLIENTE"));
    rd_.Imp(18, 53, estrangeiro ? QStringLiteral("ISENTO") : Txt(nota_, "INSCRICAO_ESTADUAL_CLIENTE"));
    if (!primeira) return;
    // In this picture nn stands for the minutes.
    rd_.Imp(18, 74, FormatDateTime(QStringLiteral("hh:nn:ss"), DataHoraServidor()));
    if (Num(f_.Q_Parametros, "utiliza_selo_fiscal") == 1)
        rd_.Imp(19, 14, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Txt(nota_, "SELO_FISCAL"));
}

void TNotaPlemarok::Parcelas() {
    TQuery* fatura = AbreFatura(f_, nota_);
    static constexpr int kVencimento[3] = {8, 34, 60};
    static constexpr int kValor[3] = {19, 45, 71};
    linha_ = 21;
    int posicao = 0;
    for (fatura->First(); !fatura->Eof(); fatura->Next()) {
        if (++posicao == 4) {
            posicao = 1;
            ++linha_;
        }
        rd_.Imp(linha_, kVencimento[posicao - 1], Data(fatura, "data_vencimento"));
        rd_.Imp(linha_, kValor[posicao - 1], AlinhaDireita(Moeda(Num(fatura, "valor")), 10));
    }
}

void TNotaPlemarok::Observacoes() {
    linha_ = 60;
    TQuery* obs = f_.Q_Observacao;
    obs->Close();
    obs->SQL().Clear();
    // The text is replaced before the parameter is set, because the parameter belongs to the new
    // text.
    obs->SQL().SetText(f_.Q_Observacao_MetodoC->SQL().Text());
    obs->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota_, "SEQUENCIAL_NOTA_SAIDA"));
    obs->Open();
    // Remarks are printed when the ICMS base differs from the products' total; when the two are
    // equal the section stays blank.
    if (Num(nota_, "total_produtos") == Num(nota_, "BASE_ICMS")) return;
    for (obs->First(); !obs->Eof(); obs->Next()) {
        const QString texto = JuntaLinhas(Txt(obs, "OBSERVACAO"));
        // A remark is cut into at most three slices of 70 characters: 150 characters give lines of
        // 70, 70 and 10, and whatever follows character 210 is dropped. An empty slice uses up no
        // line.
        for (int i = 0; i < 3; ++i) {
            const QString parte = texto.mid(i * 70, 70);
            if (parte.isEmpty()) continue;
            rd_.ImpF(linha_++, 2, parte, comp17);
        }
    }
}

// Runs after the items, since tipoFrete and paginas are known only then. The parameters and the
// freight query are opened first because the freight box below reads both.
void TNotaPlemarok::Fecho(const QString& tipoFrete, int paginas) {
    if (paginas > 1) rd_.Imp(37, 8, QString::fromLatin1(kAutorizacao));
    ReabreParametros(f_);
    AbreFrete(f_, nota_, tipoFrete);
    rd_.Imp(47, 3, Valor(Num(nota_, "BASE_ICMS")));
    rd_.Imp(47, 20, Valor(Num(nota_, "IMPOSTO_ICMS")));
    rd_.Imp(47, 70, Valor(Num(nota_, "total_produtos")));
    // Freight is shown as 0,00 only if the parameter is 0 and the freight type is not 1. With the
    // parameter at 0 and type 1, the stored freight is printed.
    const bool semFrete = Num(f_.Q_Parametros, "imprime_frete_nota") == 0 && Txt(f_.Q_Frete, "tipo_frete") != QLatin1String("1");
    rd_.Imp(49, 3, semFrete ? AlinhaDireita(QStringLiteral("0,00"), 10) : Valor(Num(nota_, "frete")));
    rd_.Imp(49, 36, Valor(Num(nota_, "despesas_acessorias")));
    rd_.Imp(49, 50, Valor(Num(nota_, "VALOR_TOTAL_IPI")));
    rd_.Imp(49, 70, Valor(Num(nota_, "valor_total")));
    rd_.Imp(52, 2, Txt(nota_, "razao_social_transportadora"));
    rd_.Imp(52, 50, Txt(nota_, "tipo_frete"));
    rd_.ImpF(52, 53, Txt(nota_, "PLACA_VEICULO"), comp12);
    rd_.Imp(52, 65, DocumentoTransportadora(nota_));
    rd_.Imp(54, 2, Txt(nota_, "endereco_transportadora"));
    rd_.Imp(54, 44, Txt(nota_, "cidade_transportadora"));
    rd_.Imp(54, 63, Txt(nota_, "uf_transportadora"));
    const QString inscricao = Txt(nota_, "inscricao_estadual_transp");
    // A stored 0 counts as no registration and leaves the box blank.
    if (!inscricao.isEmpty() && inscricao != QLatin1String("0")) rd_.Imp(54, 66, inscricao);
    rd_.Imp(56, 6, Txt(nota_, "quantidade_volumes"));
    rd_.Imp(56, 19, Txt(nota_, "especie_volumes"));
    rd_.Imp(56, 33, Txt(nota_, "marca"));
    if (Txt(nota_, "tipo_pessoa") == QLatin1String("E"))
        rd_.Imp(56, 56, f_.RetRec(Picture("###.00", Num(nota_, "peso_bruto")), 10));
    rd_.Imp(56, 70, f_.RetRec(Picture("###.00", Num(nota_, "peso_liquido")), 10));
    rd_.ImpF(57, 13,
             QStringLiteral("Vendedor: ") + Txt(nota_, "NOME_FANTASIA_REPRESENTANTE").left(30) +
                 Txt(nota_, "FONE_REPRESENTANTE"),
             comp17);
    rd_.ImpF(58, 7, Txt(nota_, "Numero_Pedido"), comp17);
    rd_.ImpF(58, 28, Txt(nota_, "codigo_representante"), comp17);
    rd_.Imp(58, 35, QStringLiteral("Seq.") + Picture("000", Num(nota_, "ORDEM_CARREGAMENTO")));
    // This block lands on the last page, so the page count serves as both the sheet number and the
    // total.
    if (paginas > 1)
        rd_.Imp(65, 13, QStringLiteral("Folha ") + Folha2(paginas) + QStringLiteral(" / ") + Folha2(paginas));
}

// Continues from the line the remarks ended on, one line lower when the invoice has several pages.
// At most eight entries are printed, four to a line: the sixth has index 5, so it goes on the
// second line at column 18.
void TNotaPlemarok::Classificacoes(int paginas) {
    static constexpr int kColunas[4] = {2, 18, 34, 50};
    if (paginas > 1) ++linha_;
    const QStringList lista = ClassificacoesPlemarok(nota_);
    for (int i = 0; i < lista.size() && i < 8; ++i) {
        if (i == 4) ++linha_;
        rd_.ImpF(linha_, kColunas[i % 4], lista.at(i), comp17);
    }
}

// Used by the item printer's callback and again at the end of Compoe for the final page.
void TNotaPlemarok::Canhoto() {
    rd_.ImpF(69, 24, Txt(nota_, "NOME_CLIENTE").left(60), comp17);
    rd_.Imp(69, 57, f_.RetRec(Picture("#0.00", Num(nota_, "valor_total")), 10));
    rd_.ImpF(69, 71, Picture("000000", n_.numero), expandido);
}

void TNotaPlemarok::Compoe() {
    static const TFormaPlemarok forma = Forma();
    Cabecalho(true);
    const bool suframa = SuframaValida(nota_);
    Parcelas();
    // The callbacks capture this and are meant to run during this call, while the note is still
    // the current one.
    const TItensPlemarok itens = ImprimeItensPlemarok(
        n_, f_.Q_Item_Nota_Plemarok, forma, suframa, linha_, [this] { Cabecalho(false); },
        [this] { rd_.ImpF(37, 8, QString::fromLatin1(kAutorizacao), comp12); }, [this] { Canhoto(); });
    ImprimeLinhaImposto(rd_, nota_, 59);
    Observacoes();
    Fecho(itens.tipoFrete, itens.paginas);
    Classificacoes(itens.paginas);
    Canhoto();
}

} // namespace

void Impressao_Nota_Saida_Plemarok(TF_Nota_Faturada** F_Nota_Faturada) {
    static const TMembroSegundaFamilia membro =
        MembroPlemarok({.linhas = 72, .colunas = 83, .linhasPorPolegada = 6, .cpp = 10, .spooler = true}, true);
    ExecutaSegundaFamilia(F_Nota_Faturada, membro, [](TNotaSegundaFamilia& n) { TNotaPlemarok(n).Compoe(); });
}

} // namespace kaldo
