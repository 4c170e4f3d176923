/*
 * Prints stand-alone notes on a form of fixed places, mostly in the default pitch. The entry
 * function chooses the query options and leaves the numbering and the loop over the notes to
 * ImprimeNumerandoAntes, which calls back with a header dataset for which a new TNotaPomeltar is
 * composed. Forma gives the base class its measures, and the overridden methods supply what is
 * particular to this form: header, item figures, the foot of a form that is left, and the closing
 * block. Header and closing fields are read from the dataset's current row, so it must stay on the
 * note while that note is composed.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pomeltar.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "layouts/outgoing/U_Leiaute_Ajudas.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"
#include "layouts/standalone/U_Nota_Transportada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

using namespace vcl;
using avulsa::CompletaEsquerda;
using leiaute::Num;
using leiaute::Txt;

namespace {

const QString kMascaraMoeda = QStringLiteral("###,###,##0.00");

QString SqlTributacao() {
    return QStringLiteral("SELECT ts.base_calculo,\n"
                          "      ts.imposto_debitado\n"
                          " FROM kaldo_fis.tributacao_saida ts\n"
                          "WHERE ts.sequencial_nota_saida = :sequencial_nota_saida\n"
                          "  AND ts.codigo_tipo_imposto = 11\n"
                          "ORDER BY ts.id_tributacao_saida");
}

// The counters keep the design's lines; the form prints one line up.
const avulsa::TFormaTransportada& Forma() {
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // class stays valid for every note.
    static const avulsa::TFormaTransportada f = [] {
        avulsa::TFormaTransportada f;
        f.capacidade = 19;
        f.linhaItens = 19;
        f.deslocamento = 1;
        f.colunaTransporte = 28;
        f.larguraDescricao = 40;
        f.colunaDescricao = 14;
        f.colunaObservacao = 5;
        f.observacaoSemAcentos = true;
        return f;
    }();
    return f;
}

class TNotaPomeltar : public avulsa::TNotaTransportada {
public:
    TNotaPomeltar(TRDprint& rd, TDataSet* c) : TNotaTransportada(Forma(), rd, c) {}

private:
    void P(int linha, int coluna, const QString& texto) { rd_.Imp(linha, coluna, texto); }
    // Accents go before any cutting, so the lengths used in left() and mid() count the characters
    // that are really printed.
    QString SemAcentos(const char* campo) const { return RemoveAcentosImpressao(Txt(c_, campo)); }

    void Cabecalho() override {
        // From column 2 the 25 characters end at column 26, clear of the operation code at column
        // 30.
        P(8, 2, SemAcentos("DESCRICAO_NATUREZA_OPERACAO").left(25));
        P(8, 30, Txt(c_, "CODIGO_NATUREZA_OPERACAO"));
        P(11, 2, SemAcentos("NOME_CLIENTE"));
        P(11, 62, Documento());
        P(11, 85, leiaute::Data(c_, "DATA_EMISSAO"));
        P(13, 2, SemAcentos("ENDERECO_CLIENTE"));
        P(13, 53, SemAcentos("BAIRRO_CLIENTE"));
        P(13, 71, Txt(c_, "CEP_CLIENTE"));
        P(13, 85, leiaute::Data(c_, "DATA_SAIDA"));
        P(15, 2, SemAcentos("CIDADE_CLIENTE"));
        P(15, 39, Txt(c_, "FONE_CLIENTE"));
        P(15, 58, Txt(c_, "UF_CLIENTE"));
        P(15, 63, avulsa::InscricaoDoCliente(c_));
        P(15, 86, TimeToStr(Now()));
    }

    // A further form repeats the whole header, and the time is read again, so it can differ
    // between the forms of one note.
    void AbrePagina() override { Cabecalho(); }

    // Adds only the three figures of the row; the line comes from the caller and is used as given.
    // The unit value keeps four decimals, so 12.5 has seven characters and gets one blank to reach
    // 8.
    void ColunasItem(TDataSet* it, int l) override {
        P(l, 57, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        P(l, 69, CompletaEsquerda(FormatFloat(QStringLiteral("###,##0.0000"), Num(it, "VALOR_UNITARIO")), 8));
        P(l, 81, CompletaEsquerda(FormatFloat(kMascaraMoeda, Num(it, "VALOR_TOTAL")), 10));
    }

    // Stars out the totals and carrier boxes when a form is left for the next, since their
    // contents come only with Fechamento. Entries are line, column and number of asterisks: {50,
    // 2, 7} covers columns 2 to 8, where the volume quantity is later printed at column 6. A box
    // moved in Fechamento has to be moved here too.
    void DeixaPagina() override {
        static const struct {
            int linha, coluna, asteriscos;
        } campos[] = {{43, 2, 10}, {43, 19, 10}, {43, 72, 19}, {46, 2, 40}, {46, 56, 1},  {46, 59, 10},
                      {46, 76, 12}, {48, 2, 40}, {48, 50, 21}, {48, 73, 2}, {48, 76, 13}, {50, 2, 7},
                      {50, 12, 7},  {50, 70, 10}, {50, 85, 10}};
        for (const auto& c : campos) P(c.linha, c.coluna, QString(c.asteriscos, u'*'));
    }

    void Fechamento() override {
        const QString corpo = JuntaLinhas(SemAcentos("OBSERVACOES_CORPO"));
        for (int p = 0; p < 4 && (p == 0 || corpo.size() > p * 90); ++p) P(38 + p, 5, corpo.mid(p * 90, 90));

        auto ts = leiaute::Consulta(SqlTributacao());
        ts->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        ts->Open();
        // Only the first tax row is used, and the ORDER BY of the query fixes which one that is. A
        // note without such a row prints zeros in both boxes.
        const bool tem = !ts->IsEmpty();
        P(43, 6, FormatFloat(kMascaraMoeda, tem ? Num(ts.get(), "BASE_CALCULO") : 0));
        P(43, 21, FormatFloat(kMascaraMoeda, tem ? Num(ts.get(), "IMPOSTO_DEBITADO") : 0));
        ts->Close();
        P(43, 75, FormatFloat(kMascaraMoeda, Num(c_, "VALOR_TOTAL")));

        P(46, 2, SemAcentos("RAZAO_SOCIAL_TRANSPORTADORA"));
        P(46, 56, Txt(c_, "TIPO_FRETE"));
        P(46, 59, Txt(c_, "PLACA_VEICULO"));
        P(46, 77, Txt(c_, "CGC_TRANSPORTADORA"));
        P(48, 2, SemAcentos("ENDERECO_TRANSPORTADORA"));
        P(48, 50, SemAcentos("CIDADE_TRANSPORTADORA"));
        P(48, 73, Txt(c_, "UF_TRANSPORTADORA"));
        P(48, 77, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"));
        P(50, 6, Txt(c_, "QUANTIDADE_VOLUMES"));
        P(50, 15, Txt(c_, "ESPECIE_VOLUMES"));
        P(50, 71, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_BRUTO")));
        P(50, 86, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_LIQUIDO")));

        // Lot-controlled products leave the additional remarks out.
        if (Lote() || c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) return;
        const QString texto = JuntaLinhas(SemAcentos("OBSERVACOES_ADICIONAIS"));
        if (texto.size() <= 41) {
            P(52, 2, texto);
            return;
        }
        for (int p = 0; p < 4 && (p == 0 || texto.size() > p * 42); ++p)
            rd_.ImpF(52 + p, 2, texto.mid(p * 42, 42), comp12);
    }
};

} // namespace

void Impressao_Nota_Avulsa_Pomeltar(TComponent* Owner, TRDprint* RD) {
    (void)Owner;
    // Raised before any note can take a number.
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    avulsa::TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.nomeSemCodigo = true;
    sql.propriedadeAgricola = true;
    sql.entidadeOpcional = true;
    // Every note not yet printed takes its number, whatever the configuration.
    avulsa::ImprimeNumerandoAntes(rd, sql, {}, [&](TDataSet* c, long long) { TNotaPomeltar(rd, c).Compoe(); });
}

} // namespace kaldo
