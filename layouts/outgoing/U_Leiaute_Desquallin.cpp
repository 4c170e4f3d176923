/*
 * Composes one invoice on a single-page form, with the places that vary between forms taken from a
 * TMapaDesquallin and the rest fixed as constants. Compoe drives everything: heading, instalments,
 * body and remarks, then the line limit, and only after it the totals, the driver or carrier, and
 * the tax blocks. Body and remarks share one TCorpo cursor, whose count decides whether the note
 * is refused. The order matters because later steps read screen queries that earlier ones opened.
 */
#include "layouts/outgoing/U_Leiaute_Desquallin.h"

#include "core/Rotinas.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo::leiaute {

using namespace vcl;

// 100 lines at 8 an inch make a page of 12.5 inches, and 165 columns at 20 cpi take 8.25 inches.
const TMembroSegundaFamilia kMembroCemLinhas = {
    .dialogo = TDialogoMembro::SetupPorTrabalho,
    .pagina = {.linhas = 100, .colunas = 165, .linhasPorPolegada = 8, .cpp = 20, .spooler = true, .preview = false},
    .trabalho = TTrabalhoMembro::PorNota,
    .numero = TNumeroMembro::Sequencia,
    .atualizacao = TAtualizacaoMembro::NotaCGuardada,
};

namespace {

// Compared after the remarks, so the lines they add to the cursor's count weigh as much as items:
// 20 pass, 21 are refused.
constexpr int kLimiteCorpo = 20;
constexpr int kLarguraObservacao = 133;
constexpr int kColunaObservacao = 20;
constexpr int kParcelas = 4;
// Each title field is 20 wide, so the four cover 59 to 78, 85 to 104, 113 to 132 and 139 to 158
// without touching.
constexpr int kColunasParcelas[kParcelas] = {59, 85, 113, 139};
constexpr int kColunasTotais[5] = {23, 52, 83, 111, 141};
constexpr int kColunasClassificacoes[4] = {97, 113, 129, 145};

// Keeps references to the note and the map, so both must outlive it; `rd_`, `f_` and `nota_` are
// shortcuts to what the note already carries.
class TNotaDesquallin {
public:
    TNotaDesquallin(TNotaSegundaFamilia& n, const TMapaDesquallin& m) : n_(n), m_(m), rd_(n.rd), f_(n.f), nota_(n.nota) {}
    void Compoe();

private:
    void Cabecalho();
    void Parcelas();
    void Motorista();
    void Resumo();

    TNotaSegundaFamilia& n_;
    const TMapaDesquallin& m_;
    TRDprint& rd_;
    TF_Nota_Faturada& f_;
    TDataSet* nota_;
};

void TNotaDesquallin::Cabecalho() {
    const QString tipoPessoa = Txt(nota_, "tipo_pessoa");
    // Type "E" replaces two fields: the document becomes a mask of zeros and the state
    // registration "ISENTO", whatever the note holds.
    const bool estrangeiro = tipoPessoa == QLatin1String("E");
    const TPosicoesCliente& c = m_.cliente;
    if (m_.xx.linha) Imp(rd_, m_.xx, QStringLiteral("XX"));
    Imp(rd_, m_.numero, FormatFloat(QStringLiteral("000000"), n_.numero), expandido);
    ImprimeNatureza(rd_, nota_, m_.natureza, m_.cfop);
    Imp(rd_, c.nome, Txt(nota_, "NOME_CLIENTE"));
    Imp(rd_, c.documento, estrangeiro ? QStringLiteral("00.000.000/0000-00") : CpfCnpj(Txt(nota_, "CGC_CLIENTE"), tipoPessoa));
    Imp(rd_, c.emissao, Data(nota_, "DATA_EMISSAO"));
    Imp(rd_, c.saida, Data(nota_, "DATA_SAIDA"));
    Imp(rd_, c.endereco, Txt(nota_, "ENDERECO_CLIENTE"));
    Imp(rd_, c.bairro, Txt(nota_, "BAIRRO_CLIENTE"));
    Imp(rd_, c.cep, Txt(nota_, "CEP_CLIENTE"));
    Imp(rd_, c.cidade, Txt(nota_, "CIDADE_CLIENTE"));
    Imp(rd_, c.fone, Txt(nota_, "FONE_CLIENTE"));
    Imp(rd_, c.uf, Txt(nota_, "UF_CLIENTE"));
    Imp(rd_, c.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Txt(nota_, "INSCRICAO_ESTADUAL_CLIENTE"));
}

// The first four titles, each right-aligned to 20 in its column; the rest print nothing.
void TNotaDesquallin::Parcelas() {
    // Stops after four or at the last title, so a note with two leaves the other two columns
    // blank.
    TQuery* fatura = AbreFatura(f_, nota_);
    for (int i = 0; !fatura->Eof() && i < kParcelas; fatura->Next(), ++i) {
        const int coluna = kColunasParcelas[i];
        rd_.Imp(m_.linhaTitulo, coluna, AlinhaDireita(Txt(fatura, "numero_titulo"), 20));
        rd_.Imp(m_.linhaVencimento, coluna, AlinhaDireita(Data(fatura, "data_vencimento"), 20));
        rd_.Imp(m_.linhaValor, coluna, AlinhaDireita(Moeda(Num(fatura, "valor")), 20));
    }
    fatura->Close();
}

// The load list's driver, his document by his entity's kind; the freight
// type, the plate, the volumes and the weights.
void TNotaDesquallin::Motorista() {
    // The program number goes only into the tag inside the SQL comment; it does not change what is
    // selected.
    auto q = Consulta(QStringLiteral(" SELECT /*PRG#%1*/ R.SEQUENCIAL_ROMANEIO, \n"
                                     "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE \n"
                                     "   FROM KALDO_VEN.ROMANEIO R, KALDO_RH.FUNCIONARIO F, KALDO_VEN.ENTIDADE E \n"
                                     "  WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO \n"
                                     "    AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO \n"
                                     "    AND F.ID_ENTIDADE = E.ID_ENTIDADE")
                          .arg(m_.programa));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Num(nota_, "SEQUENCIAL_ROMANEIO"));
    q->Open();
    // Without a matching driver just the name and document stay blank; the fields below come from
    // the note and print anyway.
    if (!q->IsEmpty()) {
        Imp(rd_, m_.motorista, Txt(q.get(), "NOME_MOTORISTA"));
        // Anything but "J", an empty type included, is formatted as a natural person's document.
        const QString tipo = Txt(q.get(), "TIPO_ENTIDADE") == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("F");
        Imp(rd_, m_.documentoMotorista, CpfCnpj(Txt(q.get(), "CPF_CNPJ"), tipo));
    }
    const TPosicoesTransporte& t = m_.transporte;
    Imp(rd_, t.tipoFrete, Txt(nota_, "tipo_frete"));
    Imp(rd_, t.placa, Txt(nota_, "PLACA_VEICULO"), t.estiloPlaca);
    if (Num(nota_, "quantidade_volumes") != 0) Imp(rd_, t.volumes, Txt(nota_, "quantidade_volumes"));
    Imp(rd_, t.especie, Txt(nota_, "especie_volumes"));
    // The mask has no fixed digit before the separator, so half a kilo prints without a leading
    // zero.
    Imp(rd_, t.pesoBruto, FormatFloat(QStringLiteral("###.00"), Num(nota_, "peso_bruto")));
    Imp(rd_, t.pesoLiquido, FormatFloat(QStringLiteral("###.00"), Num(nota_, "peso_liquido")));
    Imp(rd_, t.pedido, QStringLiteral("Pedido No. - ") + Txt(nota_, "Numero_Pedido"));
}

// The summary by CFOP under its heading, only with rows. The code ends on the
// base's first column and the remark's 22 columns reach into the tax: the
// amounts are placed by their digits and the remark without its padding, or
// their blanks would wipe out the characters before them.
void TNotaDesquallin::Resumo() {
    TQuery* resumo = f_.Q_Resumo;
    resumo->Close();
    resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(Num(nota_, "SEQUENCIAL_NOTA_SAIDA"));
    resumo->Open();
    if (resumo->IsEmpty()) return;
    rd_.Imp(m_.resumo.linha, m_.resumo.coluna,
            QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    int linha = m_.resumo.linha;
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        // Advances first because the heading occupies the starting line.
        ++linha;
        rd_.Imp(linha, 98, AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
        // Padded to 12 from column 104, an amount of 8 characters has its first digit at 108,
        // clear of the code that ends at 104.
        ImpSemBrancos(rd_, linha, 104, AlinhaDireita(MoedaFrase(Num(resumo, "BASE_CALCULO")), 12));
        rd_.Imp(linha, 117, TiraEspacosDireita(AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), 22)));
        // Printed after the remark, which may reach column 138: a tax of 8 characters starts at
        // 139 and leaves it whole, a longer one prints over its end.
        ImpSemBrancos(rd_, linha, 135, AlinhaDireita(MoedaFrase(Num(resumo, "IMPOSTO_DEBITADO")), 12));
        rd_.Imp(linha, 152, FormatFloat(QStringLiteral("##0.00"), Num(resumo, "Aliquota")));
    }
}

void TNotaDesquallin::Compoe() {
    Cabecalho();
    const bool suframa = SuframaValida(nota_);
    // The titles carry the invoice's number before their instalments print.
    n_.execucao->RenumeraTitulos(n_.numero);
    Parcelas();

    TCorpo corpo;
    // The line above the first row, since the cursor advances before printing.
    corpo.linha = m_.antesDoPrimeiro;
    const QString tipoFreteItem = ImprimeCorpo(f_, rd_, nota_, corpo, m_.corpo, suframa);
    ImprimeObservacoes(f_, rd_, corpo, kLarguraObservacao, kColunaObservacao);
    // Refused before anything below the body: the invoice's pages and work go back.
    if (corpo.contador > kLimiteCorpo) n_.execucao->Recusa(QStringLiteral("A nota possui mais itens que o permitido!"));

    // FreteRodape opens Q_Parametros and Q_Frete as a side effect. The PERCENTUAL_BASE test
    // further down reads that same Q_Parametros, so this call must stay ahead of it.
    ImprimeTotais(rd_, nota_, FreteRodape(f_, nota_, tipoFreteItem), m_.linhaTotais1, m_.linhaTotais2, kColunasTotais,
                  !m_.substituicao);
    // A map without a driver line gets the ordinary carrier block; the two are alternatives
    // because both print the volumes, weights and order number.
    if (m_.motorista.linha > 0)
        Motorista();
    else
        ImprimeTransporte(rd_, nota_, m_.transporte);

    // The registration takes the place of the summary and the list prices. Without SUFRAMA, these
    // two also need the customer's state.
    if (suframa) {
        Imp(rd_, m_.suframa, QStringLiteral("CADASTRO SUFRAMA Nº ") + Txt(nota_, "SUFRAMA"));
    } else if (!Txt(nota_, "UF_CLIENTE").isEmpty()) {
        if (m_.resumo.linha > 0 && Num(f_.Q_Parametros, "PERCENTUAL_BASE") == 0) Resumo();
        ImprimePauta(f_, rd_, m_.pauta);
    }
    if (m_.linhaClassificacoes > 0)
        ImprimeClassificacoes(rd_, nota_, m_.linhaClassificacoes, kColunasClassificacoes, m_.programa);
}

} // namespace

// The composer lives for this one call, so no state passes from one note to the next.
void ComponeNotaDesquallin(TNotaSegundaFamilia& n, const TMapaDesquallin& m) { TNotaDesquallin(n, m).Compoe(); }

} // namespace kaldo::leiaute
