#include "layouts/standalone/U_Leiaute_Avulsa_Numerada.h"

#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "layouts/standalone/U_Leiaute_Avulsa.h"
#include "layouts/standalone/U_Nota_Avulsa_Hospedeiro.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

#include <memory>
#include <optional>

namespace kaldo::avulsa {

using namespace vcl;
using leiaute::Imp;
using leiaute::Moeda;
using leiaute::Num;
using leiaute::Txt;

namespace {

const QString kTransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kTransporte = QStringLiteral("DE TRANSPORTE .....  ");
constexpr int kColunaTransportar = 28;
constexpr int kColunaTransporte = 10;
// Together with the piece count this prints at most 200 characters of a description; the rest is
// left out.
constexpr int kLarguraDescricao = 40;
constexpr int kPedacosDescricao = 5;

// Items of unit '0' come back with quantity and unit value zero but keep their total, so they
// still count in the carried amount. The order by item key fixes the order in which rows are
// spread over the forms.
QString SqlItensNumerada() {
    return QStringLiteral(
        "SELECT CODIGO_PRODUTO, DESCRICAO,\n"
        "       CASE WHEN CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE QUANTIDADE END QUANTIDADE, PESO,\n"
        "       CASE WHEN CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE VALOR_UNITARIO END VALOR_UNITARIO,\n"
        "       VALOR_TOTAL, INSS, IRRF, IPI, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA\n"
        "  FROM KALDO_MAT.ITEM_NOTA_SERVICO\n"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
}

// Null or any value but 0 keeps the stored number.
bool NumeraPelaSequencia() {
    // Read from the configuration at each call, and ImprimeAvulsaNumerada calls it once per note.
    // The null test comes first so that a missing setting is never converted to a number.
    const Variant v = BuscaConfiguracao(QStringLiteral("controla_formulario"));
    return !VarIsNull(v) && v.toDouble() == 0;
}

// One note's composition: its number and its page state, fresh for each note.
class TNotaNumerada {
public:
    // The object lives for one note only, so counters and carried total need no reset. The form is
    // held by reference and must outlive it.
    TNotaNumerada(const TFormaNumerada& f, TRDprint& rd, TDataSet* c, double numero)
        : f_(f), rd_(rd), c_(c), numero_(numero) {}

    // The first pass over the items only counts them, since AvancaLinha must know from the first
    // row whether the note exceeds one form. The closing blocks come after the last item and so
    // land on the note's last form; the forms before it get their foot number in AvancaLinha.
    void Compoe() {
        Cabecalho();
        auto itens = leiaute::Consulta(SqlItensNumerada());
        itens->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(c_, "SEQUENCIAL_NOTA_SAIDA"));
        itens->Open();
        for (itens->First(); !itens->Eof(); itens->Next()) ++linhasDaNota_;
        linha_ = f_.linhaItens;
        for (itens->First(); !itens->Eof(); itens->Next()) Item(itens.get());
        Corpo();
        Totais();
        Transporte();
        Observacoes();
        Numero(f_.rodape);
    }

private:
    // Serves both the head and the foot of a form, so the two always show the number in the same
    // format and style.
    void Numero(TPosicao p) {
        const QString texto = NumeroDaForma(f_, numero_);
        // Calmquin's six-digit number in its style; a longer one's last six in the default pitch.
        Imp(rd_, p, texto, f_.ultimosSeisDigitos && numero_ >= 1000000 ? 0u : f_.estilo);
    }

    void Cabecalho() {
        // Run again for every form of the note, always from the same header row, so continuation
        // forms repeat the customer's data.
        const unsigned e = f_.estilo;
        Imp(rd_, f_.marca, QStringLiteral("XX"), e);
        Numero(f_.numero);
        // The cut applies to the joined text: a code of four characters and the hyphen leave 20
        // characters for the description.
        const QString natureza = f_.naturezaComCodigo ? (Txt(c_, "CODIGO_NATUREZA_OPERACAO") + u'-' +
                                                         Txt(c_, "DESCRICAO_NATUREZA_OPERACAO")).left(25)
                                                      : Txt(c_, "DESCRICAO_NATUREZA_OPERACAO").left(28);
        Imp(rd_, f_.natureza, natureza, e);
        Imp(rd_, f_.cfop, Txt(c_, "CODIGO_NATUREZA_OPERACAO"), e);
        Imp(rd_, f_.cliente, Txt(c_, "NOME_CLIENTE"), e);
        Imp(rd_, f_.documento, leiaute::DocumentoCliente(Txt(c_, "CGC_CLIENTE"), Txt(c_, "TIPO_PESSOA")), e);
        Imp(rd_, f_.emissao, leiaute::Data(c_, "DATA_EMISSAO"), e);
        Imp(rd_, f_.endereco, Txt(c_, "ENDERECO_CLIENTE"), e);
        Imp(rd_, f_.bairro, Txt(c_, "BAIRRO_CLIENTE"), e);
        Imp(rd_, f_.cep, Txt(c_, "CEP_CLIENTE"), e);
        Imp(rd_, f_.saida, leiaute::Data(c_, "DATA_SAIDA"), e);
        // The server's clock when this form's header is printed.
        if (f_.hora.linha > 0) rd_.Imp(f_.hora.linha, f_.hora.coluna, leiaute::HoraServidor());
        Imp(rd_, f_.cidade, Txt(c_, "CIDADE_CLIENTE"), e);
        Imp(rd_, f_.fone, Txt(c_, "FONE_CLIENTE"), e);
        Imp(rd_, f_.uf, Txt(c_, "UF_CLIENTE"), e);
        // This is a database query, made once for each form the note takes.
        Imp(rd_, f_.inscricao, InscricaoDoCliente(c_), e);
    }

    // The page step. `pendente`: a description piece already counted waits
    // for the line this step reaches; after a form change it is the new
    // form's first row, so it counts there.
    void AvancaLinha(bool pendente) {
        const int cap = f_.capacidade;
        // A full form changes whatever the note's first count said it would
        // take: wrapped descriptions add rows the count never saw.
        if (linhasNoFormulario_ >= cap - transporte_ && linhasDaNota_ > cap) {
            marca_ = true;
            ++linha_;
            rd_.Imp(linha_, kColunaTransportar,
                    kTransportar + FormatFloat(QStringLiteral("##,###,##0.00"), total_.ToDouble()));
            for (const auto& a : f_.asteriscos) rd_.Imp(a.onde.linha, a.onde.coluna, QString::fromLatin1(a.texto));
            // The foot number closes the form being left, so it goes before Novapagina; Cabecalho
            // then prints the number at the head of the new one.
            Numero(f_.rodape);
            rd_.Novapagina();
            Cabecalho();
            // One line short on purpose: the increment after this block brings it to the form's
            // first item line.
            linha_ = f_.linhaItens - 1;
            // If the 12th item has a second piece, that piece raises the count to 13 and then
            // moves to the new form, where it is row 1. Starting from 0 would let that form take
            // one row too many.
            linhasNoFormulario_ = pendente ? 1 : 0;
        }
        ++linha_;
        if (marca_ && total_ > Currency()) {
            rd_.Imp(linha_, kColunaTransporte, kTransporte + Moeda(total_.ToDouble()));
            transporte_ = 1;
            marca_ = false;
            ++linha_;
        }
    }

    // Prints one item and leaves linha_ ready for the next. Each printed row, continuation pieces
    // included, is counted before AvancaLinha checks the form's capacity.
    void Item(TDataSet* it) {
        const unsigned e = f_.estiloItens;
        ++linhasNoFormulario_;
        auto campo = [&](int coluna, const QString& texto) {
            // Column 0 means the form has no such field. linha_ is captured by reference, so after
            // AvancaLinha the same helper prints on the new line, or on the new form.
            if (coluna > 0) Imp(rd_, {linha_, coluna}, texto, e);
        };
        // A null product code leaves the column blank instead of being formatted as a number.
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
            campo(f_.codigo, CompletaEsquerda(FormatFloat(QStringLiteral("#####"), Num(it, "CODIGO_PRODUTO")), 5));
        campo(f_.situacao, Txt(it, "CODIGO_SITUACAO_TRIBUTARIA"));
        campo(f_.unidade, Txt(it, "CODIGO_UNIDADE_MEDIDA").left(3));
        campo(f_.quantidade, CompletaEsquerda(FormatFloat(QStringLiteral("00#.###"), Num(it, "QUANTIDADE")), 7));
        campo(f_.peso, CompletaEsquerda(FormatFloat(QString::fromLatin1(f_.mascaraPeso), Num(it, "PESO")), 6));
        campo(f_.unitario, CompletaEsquerda(FormatFloat(QStringLiteral("###,##0.00"), Num(it, "VALOR_UNITARIO")), 8));
        campo(f_.total, CompletaEsquerda(Moeda(Num(it, "VALOR_TOTAL")), 10));
        campo(f_.icms, FormatFloat(QStringLiteral("#0"), Num(it, "ICMS")));
        const QString descricao = JuntaLinhas(RemoveAcentosImpressao(Txt(it, "DESCRICAO")));
        campo(f_.descricao, descricao.left(kLarguraDescricao));
        // Added before the description continues, so a carry-out line in the middle of this item
        // already includes its value.
        total_ += Currency(Num(it, "VALOR_TOTAL"));
        for (int p = 1; p < kPedacosDescricao && descricao.size() > p * kLarguraDescricao; ++p) {
            ++linhasNoFormulario_;
            // The first count saw one row per item. Without this, a note of 12 items with wrapped
            // descriptions would still count 12 rows and never leave a form of capacity 12.
            ++linhasDaNota_;
            AvancaLinha(true);
            campo(f_.descricao, descricao.mid(p * kLarguraDescricao, kLarguraDescricao));
        }
        AvancaLinha(false);
    }

    // `pedacos` pieces of `largura` from `inicio`; nothing past them.
    void Pedacos(const QString& texto, TPosicao inicio, int largura, int pedacos, unsigned estilo) {
        // With a width of 42, a text of 100 characters gives 42, 42 and 16 on three consecutive
        // lines. An empty text prints nothing, as 0 > 0 already fails for the first piece.
        for (int p = 0; p < pedacos && texto.size() > p * largura; ++p)
            Imp(rd_, {inicio.linha + p, inicio.coluna}, texto.mid(p * largura, largura), estilo);
    }

    void Corpo() { Pedacos(JuntaLinhas(Txt(c_, "OBSERVACOES_CORPO")), {f_.linhaCorpo, 7}, 90, 4, 0); }

    void Totais() {
        // Two lines over the same five columns. The fields printed as a fixed 0,00 are not read
        // from the note.
        const unsigned e = f_.estilo;
        const int* col = f_.colunasTotais;
        const int l1 = f_.linhaTotais1, l2 = f_.linhaTotais2;
        Imp(rd_, {l1, col[0]}, Moeda(Num(c_, "BASE_ICMS")), e);
        Imp(rd_, {l1, col[1]}, Moeda(Num(c_, "IMPOSTO_ICMS")), e);
        Imp(rd_, {l1, col[2]}, QStringLiteral("0,00"), e);
        Imp(rd_, {l1, col[3]}, QStringLiteral("0,00"), e);
        Imp(rd_, {l1, col[4]}, Moeda(Num(c_, "TOTAL_PRODUTOS")), e);
        Imp(rd_, {l2, col[0]}, Moeda(Num(c_, "FRETE")), e);
        Imp(rd_, {l2, col[1]}, QStringLiteral("0,00"), e);
        Imp(rd_, {l2, col[2]}, Moeda(Num(c_, "DESPESAS_ACESSORIAS")), e);
        Imp(rd_, {l2, col[3]}, Moeda(Num(c_, "VALOR_TOTAL_IPI")), e);
        Imp(rd_, {l2, col[4]}, Moeda(Num(c_, "VALOR_TOTAL")), e);
    }

    void Transporte() {
        const unsigned e = f_.estilo;
        Imp(rd_, f_.transportadora, Txt(c_, "RAZAO_SOCIAL_TRANSPORTADORA"), e);
        Imp(rd_, f_.tipoFrete, Txt(c_, "TIPO_FRETE"), e);
        Imp(rd_, f_.placa, Txt(c_, "PLACA_VEICULO"), e);
        Imp(rd_, f_.cgc, Txt(c_, "CGC_TRANSPORTADORA"), e);
        Imp(rd_, f_.enderecoTransportadora, Txt(c_, "ENDERECO_TRANSPORTADORA"), e);
        const QString cidade = Txt(c_, "CIDADE_TRANSPORTADORA");
        Imp(rd_, f_.cidadeTransportadora,
            f_.larguraCidadeTransportadora > 0 ? cidade.left(f_.larguraCidadeTransportadora) : cidade, e);
        Imp(rd_, f_.ufTransportadora, Txt(c_, "UF_TRANSPORTADORA"), e);
        Imp(rd_, f_.inscricaoTransportadora, Txt(c_, "INSCRICAO_ESTADUAL_TRANSP"), e);
        Imp(rd_, f_.volumes, Txt(c_, "QUANTIDADE_VOLUMES"), e);
        Imp(rd_, f_.especie, Txt(c_, "ESPECIE_VOLUMES"), e);
        Imp(rd_, f_.pesoBruto, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_BRUTO")), e);
        Imp(rd_, f_.pesoLiquido, FormatFloat(QStringLiteral("###.000"), Num(c_, "PESO_LIQUIDO")), e);
    }

    void Observacoes() {
        // Null ends here; a remark that is present but empty passes and prints nothing in Pedacos.
        if (c_->FieldByName(QStringLiteral("OBSERVACOES_ADICIONAIS"))->IsNull()) return;
        Pedacos(JuntaLinhas(Txt(c_, "OBSERVACOES_ADICIONAIS")), f_.observacoes, 42, 4, f_.estiloObservacoes);
    }

    const TFormaNumerada& f_;
    TRDprint& rd_;
    TDataSet* c_;
    const double numero_;
    int linha_ = 0;
    // Rows on the current form, set back at each form change. linhasDaNota_ covers the whole note
    // instead: it starts as the number of items and grows with each continuation piece.
    int linhasNoFormulario_ = 0;
    int linhasDaNota_ = 0;
    int transporte_ = 0;                 // 1 once a form opened with the carry-in line
    bool marca_ = false;                 // a carry-out line waits for its carry-in
    // Sum of the items printed so far, kept across forms, so a carry line shows the note's running
    // total and not that of one form.
    Currency total_;
};

// Runs the package function through a SELECT whose result is not read; opening the query is what
// executes it. It does not commit: the caller does, through the reservation or CommitPoint.
void BlocoImpressao(TDataSet* c, double numero) {
    auto bloco = leiaute::Consulta(
        QStringLiteral("SELECT kaldo_mat_pkg_nota_avulsa.imprimiu_numero(:nota, :empresa, :sequencial_nota_saida)"));
    bloco->ParamByName(QStringLiteral("nota")).SetAsFloat(numero);
    bloco->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(c, "CODIGO_EMPRESA"));
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    bloco->Open();
    bloco->Close();
}

} // namespace

// Needs the registration, the person type and the state from the same row, as the database
// function takes all three. The casts give the parameters a definite type in the call.
QString InscricaoDoCliente(TDataSet* c) {
    auto q = leiaute::Consulta(QStringLiteral(
        "Select kaldo.formata_rg_inscricao(CAST(:inscricao AS text), CAST(:tipo_pessoa AS text), CAST(:uf AS text) )"
        " INSCRICAO_ESTADUAL_CLIENTE"));
    q->ParamByName(QStringLiteral("inscricao")).SetAsString(Txt(c, "INSCRICAO_ESTADUAL_CLIENTE"));
    q->ParamByName(QStringLiteral("tipo_pessoa")).SetAsString(Txt(c, "TIPO_PESSOA"));
    q->ParamByName(QStringLiteral("uf")).SetAsString(Txt(c, "UF_CLIENTE"));
    q->Open();
    return Txt(q.get(), "INSCRICAO_ESTADUAL_CLIENTE");
}

// The reservation object lives until the return, so taking the number and storing it in the note
// form one unit. An exception before Confirma leaves the reservation unconfirmed, and the caller
// gets no number.
long long NumeraAntesDeImprimir(TDatabase& db, TDataSet* c) {
    TReservaNumeroNota reserva(db, static_cast<long long>(Num(c, "CODIGO_EMPRESA")));
    const long long numero = reserva.Reserva(true);
    auto bloco = leiaute::Consulta(QStringLiteral(
        "SELECT kaldo_mat_pkg_nota_avulsa.numera(:nota, :empresa, :sequencial_nota_saida, CAST(:UF AS text))"));
    bloco->ParamByName(QStringLiteral("nota")).SetAsFloat(static_cast<double>(numero));
    bloco->ParamByName(QStringLiteral("empresa")).SetAsFloat(Num(c, "CODIGO_EMPRESA"));
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    bloco->ParamByName(QStringLiteral("UF")).SetAsString(Txt(c, "UF_CLIENTE"));
    bloco->Open();
    bloco->Close();
    reserva.Confirma();
    return numero;
}

QString NumeroDaForma(const TFormaNumerada& forma, double numero) {
    // Without ultimosSeisDigitos, 1234 prints as 001234 and 1234567 is printed whole.
    return forma.ultimosSeisDigitos ? leiaute::NumeroSeisDigitos(numero) : FormatFloat(QStringLiteral("000000"), numero);
}

void ImprimeAvulsaNumerada(TComponent* Owner, TRDprint* RD, const TFormaNumerada& forma) {
    (void)Owner;
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    // Asked before the printer is configured or any query is opened, so a refusal leaves both as
    // they were.
    if (!ConfirmaImpressao()) return;
    TRDprint& rd = *RD;
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(forma.colunas);
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.Abrir();

    TOpcoesConsultas sql;
    sql.semEmpresa = true;
    sql.semHoraSaida = true;
    sql.semSubstituicao = true;
    sql.nomeSemCodigo = true;
    sql.descricaoDaPropriedade = forma.enderecoDaPropriedade;
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    TQuery* c = cabecalho.get();
    // The header query's own database, so the reservation and the commit below work on the
    // connection the notes are read from.
    TDatabase& db = *c->Database();
    bool primeira = true;
    for (c->First(); !c->Eof(); c->Next()) {
        // Set before Novapagina, so the page change made for this note is discarded with it if the
        // note fails.
        rd.MarcaTrabalho();
        try {
            if (!primeira) rd.Novapagina();
            primeira = false;
            // A note already printed is only reprinted: it takes no reservation, and neither the
            // block nor a commit runs for it.
            const bool impressa = Txt(c, "SITUACAO") == QLatin1String("I");
            double numero = Num(c, "NOTA_SAIDA");
            // The note's transaction: from the lock to the block's commit, or
            // rolled back when anything fails before it.
            std::optional<TReservaNumeroNota> reserva;
            // A number is taken only when the setting is 0 and the note is unprinted; otherwise
            // the stored NOTA_SAIDA is used. reserva is declared inside the try block, so on an
            // exception it is destroyed before the handler runs, and the handler closes the print
            // job with the reservation already released.
            if (NumeraPelaSequencia() && !impressa) {
                reserva.emplace(db, static_cast<long long>(Num(c, "CODIGO_EMPRESA")));
                numero = static_cast<double>(reserva->Reserva(forma.saltaZeros));
            }
            // Composed before the database is updated, so a failure while printing leaves the
            // number unrecorded.
            TNotaNumerada(forma, rd, c, numero).Compoe();
            if (!impressa) {
                // The block must succeed before either commit. With a reservation, Confirma
                // commits number and note together; without one, CommitPoint commits the block's
                // work.
                BlocoImpressao(c, numero);
                if (reserva) reserva->Confirma();
                else db.CommitPoint();
            }
        } catch (...) {
            // The note's pages go; the notes before it, written back, are sent.
            if (rd.Aberto()) {
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            // Ends the run: the notes after the failing one are not processed.
            throw;
        }
    }
    cabecalho->Close();
    rd.Fechar();
}

void SituacaoImpressa(TDataSet* c, const QString& marca) {
    // marca becomes part of the SQL text right after SELECT and is not a bound value, so it must
    // be valid there and bring any space it needs.
    auto bloco = leiaute::Consulta(QStringLiteral("SELECT ") + marca +
                                   QStringLiteral("kaldo_mat_pkg_nota_avulsa.situacao_impressa(:sequencial_nota_saida)"));
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(leiaute::Num(c, "SEQUENCIAL_NOTA_SAIDA"));
    bloco->Open();
    bloco->Close();
    // Commits by itself, unlike BlocoImpressao, so a later note's failure cannot undo this mark.
    bloco->Database()->CommitPoint();
}

void ImprimeNumerandoAntes(TRDprint& rd, const TOpcoesConsultas& sql, const TNumeracaoAntes& numeracao,
                           const std::function<void(TDataSet*, long long)>& compoe) {
    rd.SetTamanhoQteLinhas(66);
    rd.SetTamanhoQteColunas(166);
    rd.SetFonteTamanhoPadrao(S12cpp);
    rd.Abrir();
    if (!rd.Setup()) {
        // Cancelled: the job just opened goes, nothing is read.
        rd.Descarta();
        // Abort raises the silent exception, so control leaves the function here, before the
        // header query is created.
        Abort();
    }
    auto cabecalho = leiaute::Consulta(SqlCabecalho(sql));
    cabecalho->Open();
    TQuery* c = cabecalho.get();
    TDatabase& db = *c->Database();
    // With sempre the setting is not consulted. Otherwise it is read once and holds for the whole
    // run; null or any value but 0 means no numbering.
    bool numera = numeracao.sempre;
    if (!numera) {
        const Variant controla = BuscaConfiguracao(QStringLiteral("controla_formulario"));
        numera = !VarIsNull(controla) && controla.toDouble() == 0;
    }
    bool primeira = true;
    for (c->First(); !c->Eof(); c->Next()) {
        rd.MarcaTrabalho();
        try {
            if (!primeira) rd.Novapagina();
            primeira = false;
            const bool impressa = leiaute::Txt(c, "SITUACAO") == QLatin1String("I");
            // Stays 0 for an unprinted note when numbering is off, so compoe must be able to
            // handle 0.
            long long numero = 0;
            if (impressa) numero = static_cast<long long>(leiaute::Num(c, "NOTA_SAIDA"));
            else if (numera) numero = NumeraAntesDeImprimir(db, c);
            // A new number is already committed at this point. The printed mark follows only if
            // compoe returns, so a note that fails while composing stays unmarked.
            compoe(c, numero);
            if (!impressa) SituacaoImpressa(c, numeracao.marca);
        } catch (...) {
            // The failing note's pages go (its numbering stays committed);
            // the notes before it are sent.
            if (rd.Aberto()) {
                rd.DescartaDesdeMarca();
                rd.Fechar();
            }
            throw;
        }
    }
    cabecalho->Close();
    // Reached only when every note succeeded; after a failure the handler above has already closed
    // the job.
    rd.Fechar();
}

} // namespace kaldo::avulsa
