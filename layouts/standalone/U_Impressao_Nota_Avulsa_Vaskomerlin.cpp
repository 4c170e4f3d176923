/*
 * Prints stand-alone notes at fixed lines and columns of the form. The entry point reads the
 * company of the selection first and hands companies 3 and 7 to their own layouts, leaving through
 * Abort. Any other run sets the query options and gives ImprimeNumerandoAntes a callback that
 * builds one TNotaVaskomerlin per note and calls Compoe. The overrides here only place text:
 * totals and carrier boxes are starred by DeixaPagina and filled in by Fechamento.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vaskomerlin.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "layouts/outgoing/U_Vaskomerlin.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pomeltar.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vandrisk.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "layouts/standalone/U_Nota_Transportada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

using namespace vcl;
using avulsa::CompletaEsquerda;
using leiaute::Num;
using leiaute::Txt;

namespace {

const QString kMascaraMoeda = QStringLiteral("###,###,##0.00");
const QString kTag = QStringLiteral("/*PRG #6418*/");

QString SqlParcelas() {
    return QStringLiteral(
        "SELECT /*PRG #6418*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
        " WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
}

// Keeps the last six digits: 1234567 gives 234567. A shorter number stays as it is, so 42 prints
// without leading zeros.
QString NumeroCurto(long long numero) {
    const QString t = QString::number(numero);
    return t.size() > 6 ? t.right(6) : t;
}

// Built on the first call and kept from then on, so the reference handed to the base class stays
// valid for every note.
const avulsa::TFormaTransportada& Forma() {
    static const avulsa::TFormaTransportada f = [] {
        avulsa::TFormaTransportada f;
        f.comentario = kTag;
        return f;
    }();
    return f;
}

// One note on the form: 13 item lines a form, the number at the foot and the
// top of every form it continues on.
class TNotaVaskomerlin : public avulsa::TNotaTransportada {
public:
    TNotaVaskomerlin(TRDprint& rd, TDataSet* c, long long numero) : TNotaTransportada(Forma(), rd, c), numero_(numero) {}

private:
    void P(int linha, int coluna, const QString& texto) { rd_.Imp(linha, coluna, texto); }
    // The quantity starts on the unit's second column: placed by its digits, its padding does
    // not wipe out the rest of the unit.
    void PorDigitos(int linha, int coluna, const QString& texto) {
        // Leading blanks move the start to the right: a text with two of them meant for column 53
        // prints from column 55. The last character is never skipped, and the signed type lets an
        // empty text, where size() - 1 is -1, pass the loop by.
        qsizetype brancos = 0;
        while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
        P(linha, coluna + static_cast<int>(brancos), texto.mid(brancos));
    }
    void PF(int linha, int coluna, const QString& texto, TFonte estilo = comp17) {
        rd_.ImpF(linha, coluna, texto, estilo);
    }

    void Cliente() {
        P(10, 2, Txt(c_, "NOME_CLIENTE"));
        P(10, 63, Documento());
        P(10, 86, leiaute::Data(c_, "DATA_EMISSAO"));
        P(12, 2, Txt(c_, "ENDERECO_CLIENTE"));
        P(12, 48, Txt(c_, "BAIRRO_CLIENTE"));
        P(12, 73, Txt(c_, "CEP_CLIENTE"));
        P(12, 86, leiaute::Data(c_, "DATA_SAIDA"));
        P(14, 2, Txt(c_, "CIDADE_CLIENTE"));
        P(14, 45, Txt(c_, "FONE_CLIENTE"));
        P(14, 59, Txt(c_, "UF_CLIENTE"));
    }

    void Cabecalho() override {
        P(2, 63, QStringLiteral("XX"));
        P(7, 1, Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(25));
        P(7, 33, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        Cliente();
        P(14, 63, avulsa::InscricaoDoCliente(c_));
        Parcelas();
    }

    void AbrePagina() override {
        P(2, 63, QStringLiteral("XX"));
        P(2, 86, FormatFloat(QStringLiteral("000000"), static_cast<double>(numero_)));
        // Code and description are joined before the cut, so the code uses up part of the 25
        // characters: a four-digit code and the hyphen leave 20 for the description.
        P(7, 1, (Txt(c_, "CODIGO_NATUREZA_OPERACAO") + u'-' + Txt(c_, "DESCRICAO_NATUREZA_OPERACAO")).left(25));
        P(7, 33, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        Cliente();
    }

    void Parcelas() {
        struct Vaga {
            int linha, numero, vencimento, valor;
        };
        static const Vaga vagas[] = {{17, 2, 17, 31}, {18, 2, 17, 31}, {17, 50, 65, 78}, {18, 50, 65, 78}};
        auto t = leiaute::Consulta(SqlParcelas());
        t->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        t->Open();
        for (const Vaga& v : vagas) {
            if (t->Eof()) break;
            P(v.linha, v.numero, Txt(t.get(), "NUMERO_TITULO"));
            P(v.linha, v.vencimento, leiaute::Data(t.get(), "DATA_VENCIMENTO"));
            P(v.linha, v.valor, CompletaEsquerda(FormatFloat(kMascaraMoeda, Num(t.get(), "VALOR")), 15));
            t->Next();
        }
    }

    // Stars the same positions that Totais and Transporte fill, since the amounts and the carrier
    // belong to Fechamento. A box moved there has to be moved here as well.
    void DeixaPagina() override {
        for (int l : {42, 44})
            for (int c : {8, 24, 50, 70, 82}) P(l, c, QStringLiteral("******"));
        P(47, 4, QStringLiteral("****************"));
        P(47, 58, QStringLiteral("***"));
        P(47, 60, QStringLiteral("********"));
        P(47, 75, QStringLiteral("***"));
        P(49, 4, QStringLiteral("****************"));
        P(49, 48, QStringLiteral("****************"));
        P(49, 71, QStringLiteral("***"));
        P(49, 75, QStringLiteral("*********"));
        P(51, 10, QStringLiteral("***"));
        P(51, 20, QStringLiteral("*****"));
        P(51, 72, QStringLiteral("*******"));
        P(51, 85, QStringLiteral("*******"));
        P(63, 5, NumeroCurto(numero_));
    }

    void ColunasItem(TDataSet* it, int l) override {
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            P(l, 1, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5));
        P(l, 48, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        P(l, 52, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        // The unit may take columns 52 to 54, and the quantity field runs from 53 to 59. A
        // quantity of five characters starts at 55 and leaves the unit whole.
        PorDigitos(l, 53, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        P(l, 65, CompletaEsquerda(FormatFloat(QStringLiteral("###,##0.0000"), Num(it, "VALOR_UNITARIO")), 8));
        P(l, 79, CompletaEsquerda(FormatFloat(kMascaraMoeda, Num(it, "VALOR_TOTAL")), 10));
        P(l, 94, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")));
    }

    void Fechamento() override {
        Corpo();
        Totais();
        Transporte();
        Adicionais();
    }

    void Corpo() {
        // Up to four pieces of 90 characters. A text of 200 prints as 90, 90 and 20; an empty one
        // still prints its first, empty piece, and what lies beyond 360 characters is left out.
        const QString texto = JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO"));
        for (int p = 0; p < 4 && (p == 0 || texto.size() > p * 90); ++p) P(36 + p, 7, texto.mid(p * 90, 90));
    }

    void Totais() {
        auto m = [](double v) { return FormatFloat(kMascaraMoeda, v); };
        P(42, 8, m(Num(c_, "BASE_ICMS")));
        P(42, 24, m(Num(c_, "IMPOSTO_ICMS")));
        P(42, 50, QStringLiteral("0,00"));
        P(42, 70, QStringLiteral("0,00"));
        P(42, 82, m(Num(c_, "TOTAL_PRODUTOS")));
        P(44, 8, m(Num(c_, "FRETE")));
        P(44, 24, QStringLiteral("0,00"));
        P(44, 50, m(Num(c_, "DESPESAS_ACESSORIAS")));
        P(44, 70, m(Num(c_, "VALOR_TOTAL_IPI")));
        P(44, 82, m(Num(c_, "VALOR_TOTAL")));
    }

    void Transporte() {
        P(47, 4, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"));
        P(47, 58, Txt(c_, "TIPO_FRETE"));
        P(47, 60, Txt(c_, "PLACA_VEICULO"));
        P(47, 75, Txt(c_, "CGC_TRANSPORTADORA"));
        P(49, 4, Txt(c_, "ENDERECO_TRANSPORTADORA"));
        P(49, 48, Txt(c_, "CIDADE_TRANSPORTADORA"));
        P(49, 71, Txt(c_, "UF_TRANSPORTADORA"));
        P(49, 75, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
        P(51, 10, Txt(c_, "QUANTIDADE_VOLUMES"));
        P(51, 20, Txt(c_, "ESPECIE_VOLUMES"));
        P(51, 72, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_BRUTO")));
        P(51, 85, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_LIQUIDO")));
    }

    void Adicionais() {
        // The declaration takes over the area: when Lote() holds, the note's own additional
        // remarks are not printed.
        if (Lote()) {
            PF(54, 2, avulsa::DeclaracaoEmbalagemEmPedacos());
            return;
        }
        if (c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) return;
        const QString texto = JuntaLinhas(Txt(c_, "OBSERVACOES_ADICIONAIS"));
        if (texto.size() <= 42) {
            P(54, 1, texto);
            return;
        }
        for (int p = 0; p < 4 && (p == 0 || texto.size() > p * 42); ++p) PF(54 + p, 1, texto.mid(p * 42, 42), comp12);
    }

    const long long numero_;
};

} // namespace

// There are seven pieces whatever the length, because mid past the end gives an empty text. A
// shorter declaration therefore still brings seven line ends, and text beyond 400 characters is
// cut.
QString avulsa::DeclaracaoEmbalagemEmPedacos() {
    const QString texto = leiaute::DeclaracaoVaskomerlin();
    QStringList pedacos;
    for (int i = 0; i < 6; ++i) pedacos << texto.mid(i * 60, 60);
    pedacos << texto.mid(360, 40);
    return pedacos.join(QStringLiteral("\r\n ")) + QStringLiteral("\r\n");
}

void Impressao_Nota_Avulsa_Vaskomerlin(TComponent* Owner, TRDprint* RD) {
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    const double empresa = avulsa::EmpresaDaSelecao(avulsa::TOpcoesConsultas{});
    if (empresa == 3) {
        Impressao_Nota_Avulsa_Vandrisk(Owner, RD);
        // Abort raises the silent exception of the VCL: nothing below runs, and the caller is left
        // by an exception even though the other layout has finished its run.
        Abort();
    }
    if (empresa == 7) {
        Impressao_Nota_Avulsa_Pomeltar(Owner, RD);
        Abort();
    }
    TRDprint& rd = *RD;
    avulsa::TOpcoesConsultas sql;
    sql.comentario = kTag;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.nomeSemCodigo = true;
    sql.propriedadeAgricola = true;
    sql.nomeDaPropriedade = true;
    sql.entidadeOpcional = true;
    // Each note gets a temporary object, so no state of the object passes from one note to the
    // next. The number arrives as an argument beside the row.
    avulsa::ImprimeNumerandoAntes(rd, sql, {.sempre = false, .marca = QStringLiteral("/*PRG #6418*/ ")},
                                  [&](TDataSet* c, long long numero) { TNotaVaskomerlin(rd, c, numero).Compoe(); });
}

} // namespace kaldo
